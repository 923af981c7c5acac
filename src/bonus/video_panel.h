// The desktop's stand-in for an advertisement network's full-screen video: a play picture, the
// seconds left and, once the video has ended, a close button. Only simulated videos are drawn
// here; a real network covers the game with a screen of its own.
#pragma once

#include "platform/rewarded_video.h"
#include "ui/panel.h"

namespace ww {

class Image;
class Label;

class VideoPanel : public Panel {
public:
    explicit VideoPanel(Engine& engine);

    // A network's video came on screen / went away; videos of other networks are ignored.
    void VideoOpened(const RewardedVideoNetwork& network);
    void VideoClosed(const RewardedVideoNetwork& network);

    Image* playImage = nullptr;
    Label* countText = nullptr;

protected:
    void EveryFrame() override;
    void WhenHidden() override;

private:
    void ShowSecondsLeft();

    const RewardedVideoNetwork* playing_ = nullptr;
    double secondsLeft_ = 0;  // real time: a sped-up game does not shorten a video
};

}  // namespace ww
