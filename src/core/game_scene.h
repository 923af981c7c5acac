// The game scene as a front end sees it: opening it creates the controller and runs its
// start-up, closing it ends the controller (which saves), and the application's life events
// are passed on. Both the window and the headless runner drive the game through it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "ui/audio_manager.h"
#include "ui/text_manager.h"

namespace ww {

class GameScene {
public:
    explicit GameScene(Engine& engine) : engine_(engine) {}
    ~GameScene() { Close(); }

    // Creates the controller and runs its initialisation; its Start runs at the beginning of
    // the next frame, before any per-frame step.
    void Open();
    void Close();
    bool IsOpen() const { return manager_ != nullptr; }
    GameManager* Manager() const { return manager_.get(); }

    void Pause(bool paused);
    void Focus(bool focused);
    // The application quits: the controller's quit step, then the scene closes.
    void Quit();

    // After a frame: the scene the game asked to move to ("Title" after a reset), handed
    // over once; the game scene closes when it is not "Game".
    std::string TakeSceneRequest();

    // Handed to every controller this scene makes, and to the one running now.
    void SetOnSaved(std::function<void(const MyInfo&)> onSaved);

private:
    Engine& engine_;
    // The sound and text services, made here unless the application already has them.
    std::unique_ptr<AudioManager> audio_;
    std::unique_ptr<TextManager> texts_;
    std::unique_ptr<GameManager> manager_;
    std::function<void(const MyInfo&)> onSaved_;
};

}  // namespace ww
