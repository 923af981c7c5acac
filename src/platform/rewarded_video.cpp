#include "platform/rewarded_video.h"

namespace ww {

void SimulatedNetwork::Load() { Fire(ready_ ? onLoaded : onFailedToLoad); }

void SimulatedNetwork::Show() {
    const bool fail = !ready_ || Showing() || failNextShow_;
    failNextShow_ = false;
    if (fail) {
        Fire(onFailedToShow);
        return;
    }
    state_ = State::Opening;
    watchedSeconds_ = 0;
}

void SimulatedNetwork::Update(double realDt) {
    switch (state_) {
        case State::Idle:
            return;
        case State::Opening:
            state_ = State::Playing;
            Fire(onOpened);
            return;
        case State::Playing:
            watchedSeconds_ += realDt > 0 ? realDt : 0;
            // The tolerance absorbs rounding: thirty sums of 1/60 fall a hair short of 0.5.
            if (watchedSeconds_ + 1e-9 < videoSeconds_) return;
            // Idle before the callbacks, so one that updates or shows again cannot reward
            // this show twice.
            state_ = State::Idle;
            ++endedVideos_;
            if (!skip_) {
                ++earnedVideos_;
                Fire(onEarnedReward);
            }
            Fire(onClosed);
            return;
    }
}

}  // namespace ww
