// The player's input for one frame: the first touch with its phase, the back key, the
// wheel and the keys typed. Front ends, the headless runner and tests inject events as they
// happen; BeginFrame turns the queued events into this frame's state.
//
// Rule: BeginFrame takes queued events in order and stops right after a touch going down,
// a touch coming up, or the back key, leaving the rest for the next frames. So every touch
// gets a Began frame and an Ended frame (even a down and an up queued together), no back
// press merges with another, and nothing typed after a tap is seen before it. Moves between
// those events coalesce into the latest position.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/math.h"

namespace ww {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // canvas pixels
};

class Input {
public:
    // This frame's state. An Ended touch still counts in its last frame.
    int TouchCount() const { return touch_ ? 1 : 0; }
    std::optional<Touch> FirstTouch() const { return touch_; }
    // Where the pointer was last seen, touching or hovering; the wheel scrolls what is there.
    Vec2 PointerPosition() const { return pointer_; }
    bool BackKeyDown() const { return back_; }
    float WheelDelta() const { return wheel_; }
    // What was typed, in order; '\b' stands for backspace and '\n' for Enter.
    const std::string& TypedText() const { return typed_; }

    // Injection, positions in canvas pixels, for one finger (front ends pass the first).
    // A move with no touch down only moves the pointer; an up with no touch down, or a down
    // while one is down, is taken as a move.
    void TouchDown(Vec2 position) { queue_.push_back({Event::Down, position, 0, {}}); }
    void TouchMove(Vec2 position) { queue_.push_back({Event::Move, position, 0, {}}); }
    void TouchUp(Vec2 position) { queue_.push_back({Event::Up, position, 0, {}}); }
    void Back() { queue_.push_back({Event::Back, {}, 0, {}}); }
    void Wheel(float delta) { queue_.push_back({Event::Wheel, {}, delta, {}}); }
    void TypeText(std::string text) { queue_.push_back({Event::Text, {}, 0, std::move(text)}); }
    void KeyBackspace() { TypeText("\b"); }
    void KeyEnter() { TypeText("\n"); }

    void BeginFrame();

private:
    struct Event {
        enum Type { Down, Move, Up, Back, Wheel, Text } type;
        Vec2 position;
        float amount;
        std::string text;
    };
    // Applies one event; true when the frame must stop after it.
    bool Apply(const Event& event);

    std::deque<Event> queue_;
    std::optional<Touch> touch_;
    Vec2 pointer_;
    bool back_ = false;
    float wheel_ = 0;
    std::string typed_;
};

}  // namespace ww
