// The title screen the game opens on: it loads the game scene in the background and, once
// the load is done, waits for a touch before switching to it.
#pragma once

#include <string>

#include "platform/engine.h"

namespace ww {

class Label;

class LoadingSceneManager {
public:
    // How far a load held back before activation gets: the load itself is complete.
    static constexpr float kLoadedProgress = 0.9f;

    explicit LoadingSceneManager(Engine& engine);
    ~LoadingSceneManager();
    LoadingSceneManager(const LoadingSceneManager&) = delete;
    LoadingSceneManager& operator=(const LoadingSceneManager&) = delete;

    // Called by the scene director once the game scene is prepared in the background.
    void SetLoadProgress(float progress) { loadProgress_ = progress; }
    bool LoadStarted() const { return loadStarted_; }
    // True from the frame the loaded scene may become active.
    bool AllowSceneActivation() const { return allowActivation_; }

    std::string nextScene = "Game";
    Label* startText = nullptr;
    std::string nextSceneName;

private:
    Cor LoadCor();
    void BuildScreen();

    Engine& engine_;
    Node* screen_ = nullptr;
    bool loadStarted_ = false;
    float loadProgress_ = 0;
    bool allowActivation_ = false;
};

}  // namespace ww
