/*
 * Turns SDL's event queue into the game's input and life events. Pump drains the queue through
 * Handle, which sends touches, wheel, keys and text straight to the Input and collects focus,
 * background and quit events for the caller. Mouse and finger share one pointer: mouseDown_ and
 * finger_ are never both set, so whichever presses first holds it until release. FollowFocus,
 * which the frame loop calls after each engine frame, sets typing_, and that decides whether text,
 * backspace and enter get through.
 */
#include "app/sdl/event_pump.h"

#include "platform/scene.h"

namespace ww::sdl {
namespace {

enum Phase { kDown, kMove, kUp };

bool IsBackKey(SDL_Scancode key) { return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK; }

}  // namespace

EventPump::EventPump(SDL_Window& window, SDL_Renderer& renderer, Input& input)
    : window_(window), renderer_(renderer), input_(input) {
    // Desktop SDL starts with text input on; the game wants it only for a focused field.
    SDL_StopTextInput();
}

std::vector<AppEvent> EventPump::Pump() {
    std::vector<AppEvent> life;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, life);
    return life;
}

ScreenFit EventPump::CurrentFit() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&renderer_, &w, &h);
    return ScreenFit(w, h);
}

// Mouse events come in window points, which can be fewer than the renderer's pixels on a dense
// display: with 540 points over 1080 pixels, x = 100 becomes pixel 200. A window size of zero
// takes the factor 1, which avoids dividing by it.
Vec2 EventPump::PointsToCanvas(float x, float y) const {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(&window_, &pointsW, &pointsH);
    SDL_GetRendererOutputSize(&renderer_, &pixelsW, &pixelsH);
    const float sx = pointsW > 0 ? static_cast<float>(pixelsW) / pointsW : 1;
    const float sy = pointsH > 0 ? static_cast<float>(pixelsH) / pointsH : 1;
    return ScreenFit(pixelsW, pixelsH).ToCanvas({x * sx, y * sy});
}

// SDL gives finger positions as shares of the window, so 0.5 across an output 1080 wide is pixel
// 540.
Vec2 EventPump::UnitToCanvas(float x, float y) const {
    const ScreenFit box = CurrentFit();
    return box.ToCanvas({x * box.OutputWidth(), y * box.OutputHeight()});
}

void EventPump::Touch(int phase, Vec2 canvas) {
    if (phase == kDown) input_.TouchDown(canvas);
    else if (phase == kUp) input_.TouchUp(canvas);
    else input_.TouchMove(canvas);
}

void EventPump::Handle(const SDL_Event& event, std::vector<AppEvent>& life) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events; SDL's mouse copies of them are dropped.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // A press already recorded, or a release whose press was not taken, changes nothing, so
        // the game gets downs and ups in pairs.
        if (down == mouseDown_ || finger_) return;
        mouseDown_ = down;
        Touch(down ? kDown : kUp, PointsToCanvas(static_cast<float>(event.button.x),
                                                 static_cast<float>(event.button.y)));
        return;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) return;
        Touch(kMove, PointsToCanvas(static_cast<float>(event.motion.x),
                                    static_cast<float>(event.motion.y)));
        return;
    case SDL_MOUSEWHEEL: {
        // Flipped wheels report the opposite sign, so turning it back gives one direction for
        // both.
        const float delta = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                ? -event.wheel.preciseY
                                : event.wheel.preciseY;
        if (delta != 0) input_.Wheel(delta);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The first finger down is the touch until it lifts; others are ignored.
        const SDL_TouchFingerEvent& f = event.tfinger;
        // Touches that SDL makes up from the mouse are dropped, as the mouse has its own cases
        // above.
        if (f.touchId == SDL_MOUSE_TOUCHID || mouseDown_) return;
        if (event.type == SDL_FINGERDOWN) {
            if (finger_) return;
            finger_ = f.fingerId;
        } else if (finger_ != f.fingerId) {
            // Also reached when no finger is held, since an empty optional differs from any id.
            return;
        }
        const int phase = event.type == SDL_FINGERDOWN ? kDown
                          : event.type == SDL_FINGERUP ? kUp
                                                       : kMove;
        if (phase == kUp) finger_.reset();
        Touch(phase, UnitToCanvas(f.x, f.y));
        return;
    }
    case SDL_KEYDOWN: {
        const SDL_Scancode key = event.key.keysym.scancode;
        if (IsBackKey(key)) {
            // A held key repeats, and one press must count as one step back; backspace below does
            // repeat.
            if (!event.key.repeat) input_.Back();
        } else if (typing_ && key == SDL_SCANCODE_BACKSPACE) {
            input_.KeyBackspace();
        } else if (typing_ && (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER)) {
            input_.KeyEnter();
        }
        return;
    }
    case SDL_TEXTINPUT:
        if (typing_) input_.TypeText(event.text.text);
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) life.push_back(AppEvent::FocusLost);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            life.push_back(AppEvent::FocusGained);
        return;
    // On phones these come in the poll loop before the system stops the app; handling
    // them here keeps the game on its one thread.
    case SDL_APP_WILLENTERBACKGROUND: life.push_back(AppEvent::EnterBackground); return;
    case SDL_APP_DIDENTERFOREGROUND: life.push_back(AppEvent::EnterForeground); return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: life.push_back(AppEvent::Quit); return;
    default: return;
    }
}

// Switches text input only when typing_ has to change, so calling it every frame repeats no SDL
// calls.
void EventPump::FollowFocus(const InputField* focused) {
    if (!focused) {
        if (typing_) SDL_StopTextInput();
        typing_ = false;
        return;
    }
    if (typing_) return;
    typing_ = true;
    // The input method's window goes under the field, in window points.
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(&window_, &pointsW, &pointsH);
    const ScreenFit box = CurrentFit();
    // The reverse of the factors in PointsToCanvas, points per pixel: 540 points over 1080 pixels
    // gives 0.5, so a field at pixel 200 starts at point 100.
    const float sx = static_cast<float>(pointsW) / box.OutputWidth();
    const float sy = static_cast<float>(pointsH) / box.OutputHeight();
    const PixelBox at = box.ToPixelBox(BoundsOf(*focused));
    SDL_Rect rect{static_cast<int>(at.x * sx), static_cast<int>(at.y * sy),
                  static_cast<int>(at.w * sx), static_cast<int>(at.h * sy)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace ww::sdl
