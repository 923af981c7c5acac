#include "ui/loading_scene.h"

#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/text_manager.h"

namespace ww {

LoadingSceneManager::LoadingSceneManager(Engine& engine) : engine_(engine) {
    BuildScreen();
    // The invitation blinks: out over 1 s, then in and out, 1 s each way.
    Animator& animator = engine_.animations;
    Label& text = *startText;
    animator.Fade(text, 0, 1).OnComplete(
        [&animator, &text] { animator.Fade(text, 1, 1).SetLoops(-1, LoopType::Yoyo); });
    engine_.sequences.Start(LoadCor(), this);
}

LoadingSceneManager::~LoadingSceneManager() {
    engine_.sequences.StopAll(this);
    if (screen_) screen_->Detach();
}

Cor LoadingSceneManager::LoadCor() {
    co_await NextFrame();
    loadStarted_ = true;
    // Every frame until the scene is active: a finger on the screen lets a finished load in.
    while (!allowActivation_) {
        if (loadProgress_ >= kLoadedProgress && engine_.input.TouchCount() >= 1)
            allowActivation_ = true;
        else
            co_await NextFrame();
    }
}

void LoadingSceneManager::BuildScreen() {
    Node& screen = engine_.scene.Canvas().Add<Node>("Title");
    screen_ = &screen;
    const Vec2 canvas = kCanvasSize;

    Image& background = screen.Add<Image>("background");
    background.picture = "Sprite/title_bg";
    background.localPosition = {canvas.x / 2, canvas.y / 2, 0};
    background.size = canvas;
    engine_.scene.PinToScreen(background, ScreenEdge::Cover);
    // The whole screen takes the touch, so nothing under it reacts.
    background.raycastTarget = true;

    Image& logo = screen.Add<Image>("logo");
    logo.picture = "Sprite/logo";
    logo.localPosition = {canvas.x / 2, 1220, 0};
    logo.size = {640, 640};

    // The wordmark sits on its own soft shadow so it reads over the dusk sky.
    Label& shadow = screen.Add<Label>("wordmarkShadow");
    shadow.text = "Whiskerwall";
    shadow.localPosition = {canvas.x / 2 + 6, 812, 0};
    shadow.size = {1000, 160};
    shadow.fontSize = 128;
    shadow.bold = true;
    shadow.color = Color::Rgb(0x2b2233, 0.6f);

    Label& wordmark = screen.Add<Label>("wordmark");
    wordmark.text = "Whiskerwall";
    wordmark.localPosition = {canvas.x / 2, 820, 0};
    wordmark.size = {1000, 160};
    wordmark.fontSize = 128;
    wordmark.bold = true;
    wordmark.color = Color::Rgb(0xfff4d6);

    Image& startBack = screen.Add<Image>("startBack");
    startBack.picture = "Sprite/gauge_back";
    startBack.localPosition = {canvas.x / 2, 360, 0};
    startBack.size = {700, 120};

    startText = &screen.Add<Label>("startText");
    const TextManager* texts = TextManager::Instance;
    startText->text = texts ? texts->GetOther(kOtherTapToStart) : "";
    startText->localPosition = {canvas.x / 2, 360, 0};
    startText->size = {900, 100};
    startText->fontSize = 60;
    startText->bold = true;
    startText->color = Color::White();
}

}  // namespace ww
