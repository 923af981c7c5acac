// Which scene is on screen, title or game, and the switches between them: the title loads
// the game in the background and lets it in on a touch; a reset sends the game back to the
// title. The window front end drives the game through it.
#pragma once

#include <memory>
#include <string>

#include "core/game_scene.h"
#include "ui/loading_scene.h"

namespace ww {

class SceneDirector {
public:
    // Makes the sound and text services first, so the title has its words and sounds.
    explicit SceneDirector(Engine& engine);

    // Opens "Title" or "Game", closing the other.
    void Open(std::string name);
    // After every frame: moves the background load on and carries out scene switches.
    void AfterFrame();
    const std::string& Current() const { return current_; }

    GameScene& Game() { return game_; }
    LoadingSceneManager* Title() const { return title_.get(); }

private:
    Engine& engine_;
    AudioManager audio_;
    TextManager texts_;
    GameScene game_;
    std::unique_ptr<LoadingSceneManager> title_;
    std::string current_;
};

}  // namespace ww
