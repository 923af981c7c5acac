#include "ui/scene_director.h"

namespace ww {

SceneDirector::SceneDirector(Engine& engine)
    : engine_(engine),
      audio_(engine.audio, engine.resources),
      texts_(engine.resources, engine.settings, engine.device),
      game_(engine) {
    texts_.ChooseStartLanguage();
}

void SceneDirector::Open(std::string name) {
    if (name == "Title") {
        game_.Close();
        title_ = std::make_unique<LoadingSceneManager>(engine_);
    } else {
        title_.reset();
        game_.Open();
    }
    current_ = std::move(name);
}

void SceneDirector::AfterFrame() {
    if (title_) {
        // The game scene opens in one step, so a started load is complete at once; only the
        // activation waits for the player's touch.
        if (title_->LoadStarted()) title_->SetLoadProgress(LoadingSceneManager::kLoadedProgress);
        if (title_->AllowSceneActivation()) Open(std::string(title_->nextScene));
        return;
    }
    const std::string next = game_.TakeSceneRequest();
    if (!next.empty() && next != current_) Open(next);
}

}  // namespace ww
