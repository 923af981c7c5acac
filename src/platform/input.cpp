/*
 * Replays queued events into one frame's state. BeginFrame clears what lasts a single frame, then
 * feeds events to Apply until one asks to stop; the rest stay queued.
 */
#include "platform/input.h"

#include <cmath>

namespace ww {

void Input::BeginFrame() {
    back_ = false;
    wheel_ = 0;
    typed_.clear();
    // An ended touch is dropped one frame late so that its last frame can be seen, and before the
    // queue is read so that a new Down can begin.
    if (touch_ && touch_->phase == TouchPhase::Ended) touch_.reset();
    const std::optional<Vec2> held = touch_ ? std::optional(touch_->position) : std::nullopt;
    if (touch_) touch_->phase = TouchPhase::Stationary;

    bool stop = false;
    while (!stop && !queue_.empty()) {
        stop = Apply(queue_.front());
        queue_.pop_front();
    }
    // Compared with where the frame began, so a move out and back stays Stationary. Apply never
    // clears touch_, so it is still set whenever held is.
    if (held && touch_->phase == TouchPhase::Stationary && touch_->position != *held)
        touch_->phase = TouchPhase::Moved;
}

bool Input::Apply(const Event& event) {
    switch (event.type) {
    case Event::Down:
    case Event::Move:
    case Event::Up:
        pointer_ = event.position;
        if (!touch_) {
            if (event.type != Event::Down) return false;
            touch_ = Touch{TouchPhase::Began, event.position};
            return true;
        }
        touch_->position = event.position;
        if (event.type != Event::Up) return false;
        touch_->phase = TouchPhase::Ended;
        return true;
    case Event::Back:
        back_ = true;
        return true;
    case Event::Wheel:
        if (std::isfinite(event.amount)) wheel_ += event.amount;
        return false;
    case Event::Text:
        typed_ += event.text;
        return false;
    }
    return false;
}

}  // namespace ww
