#include "bonus/video_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/label.h"

namespace ww {

VideoPanel::VideoPanel(Engine& engine) : Panel("VideoPanel", engine) {
    localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2, 0};
    size = kCanvasSize;
    Image& screen = Add<Image>("screen");
    screen.size = kCanvasSize;
    screen.color = Color::Rgb(0x2b2233);
    screen.raycastTarget = true;  // nothing under a playing video reacts
    engine.scene.PinToScreen(screen, ScreenEdge::Whole);

    playImage = &Add<Image>("playImage");
    playImage->picture = "Sprite/ad_video";
    playImage->localPosition = {0, 80, 0};
    playImage->size = {560, 560};

    countText = &Add<Label>("countText");
    countText->localPosition = {0, -320, 0};
    countText->size = {400, 200};
    countText->fontSize = 150;
    countText->bold = true;

    Button& close = Add<Button>("xBtn");
    close.picture = "Sprite/icon_close";
    close.localPosition = {kCanvasSize.x / 2 - 110, kCanvasSize.y / 2 - 110, 0};
    close.size = {150, 150};
    engine.scene.PinToScreen(close, ScreenEdge::Top);
    close.SetShown(false);
    SetCloseButton(close);
}

void VideoPanel::VideoOpened(const RewardedVideoNetwork& network) {
    const auto* simulated = dynamic_cast<const SimulatedNetwork*>(&network);
    if (!simulated) return;
    playing_ = &network;
    secondsLeft_ = simulated->VideoSeconds();
    ShowSecondsLeft();
    countText->SetShown(true);
    xBtn->SetShown(false);
    if (Shown()) return;
    SetAsLastSibling();  // over whichever panel asked for the video
    Show();
}

void VideoPanel::VideoClosed(const RewardedVideoNetwork& network) {
    if (&network != playing_) return;
    playing_ = nullptr;
    // The video has ended; the player leaves it when they like, as after a real one.
    countText->SetShown(false);
    xBtn->SetShown(true);
}

void VideoPanel::EveryFrame() {
    Panel::EveryFrame();
    if (!playing_) return;
    secondsLeft_ -= engine.clock.UnscaledDeltaTime();
    ShowSecondsLeft();
}

void VideoPanel::WhenHidden() {
    Panel::WhenHidden();
    playing_ = nullptr;  // left early (the back key): the video's end has nothing to show
}

void VideoPanel::ShowSecondsLeft() {
    // Whole seconds, rounded up, so the count reads 3, 2, 1 and the video ends as it leaves 1.
    const double whole = std::ceil(std::max(secondsLeft_, 0.0) - 1e-6);
    countText->text = std::to_string(static_cast<int>(whole));
}

}  // namespace ww
