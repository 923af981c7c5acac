/*
 * Runs one controller at a time: opening replaces any earlier one and queues its Start for the
 * next frame, and closing destroys it, which saves through its destructor. The sound and text
 * services outlive the controllers, so reopening reuses them.
 */
#include "core/game_scene.h"

#include <utility>

namespace ww {

void GameScene::Open() {
    Close();
    if (!AudioManager::Instance)
        audio_ = std::make_unique<AudioManager>(engine_.audio, engine_.resources);
    if (!TextManager::Instance)
        texts_ = std::make_unique<TextManager>(engine_.resources, engine_.settings, engine_.device);
    manager_ = std::make_unique<GameManager>(engine_);
    GameManager* manager = manager_.get();
    // Set before Awake, because on a first start Load already saves a record there and the
    // callback must hear of it.
    manager->saving.onSaved = onSaved_;
    manager->Awake();
    // The language is chosen after the record is read: a first-run start-over resets it.
    TextManager::Instance->ChooseStartLanguage();
    AudioManager::Instance->StartMusic();
    // One-shot step: Start runs in the first frame, then the step removes itself.
    engine_.updates.Add(static_cast<const void*>(&manager_), [this, manager] {
        engine_.updates.RemoveAll(&manager_);
        manager->Start();
    });
}

void GameScene::Close() {
    // The queued step holds a raw controller pointer, so it must go before the controller is
    // destroyed; otherwise closing before the first frame would leave Start a dead object.
    engine_.updates.RemoveAll(&manager_);
    manager_.reset();
}

void GameScene::Pause(bool paused) {
    if (manager_) manager_->OnApplicationPause(paused);
}

void GameScene::Focus(bool focused) {
    if (manager_) manager_->OnApplicationFocus(focused);
}

void GameScene::Quit() {
    if (manager_) manager_->OnApplicationQuit();
    Close();
}

void GameScene::SetOnSaved(std::function<void(const MyInfo&)> onSaved) {
    onSaved_ = std::move(onSaved);
    if (manager_) manager_->saving.onSaved = onSaved_;
}

std::string GameScene::TakeSceneRequest() {
    if (!manager_ || manager_->requestedScene.empty()) return {};
    std::string scene = std::move(manager_->requestedScene);
    manager_->requestedScene.clear();
    // The name was moved into a local first, since Close destroys the controller that held it.
    if (scene != "Game") Close();
    return scene;
}

}  // namespace ww
