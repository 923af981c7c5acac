// Turns SDL's events into the engine's input and the application's life events. The mouse
// and the first finger become the engine's one touch, in canvas pixels of the screen the
// window shows (ScreenFit); Escape and the Android back key are the back key; typing
// reaches the engine only while an input field is focused.
#pragma once

#include <optional>
#include <vector>

#include "app/sdl/sdl_handles.h"
#include "platform/input.h"
#include "platform/screen_fit.h"
#include "platform/input_field.h"

namespace ww::sdl {

enum class AppEvent { FocusLost, FocusGained, EnterBackground, EnterForeground, Quit };

class EventPump {
public:
    EventPump(SDL_Window& window, SDL_Renderer& renderer, Input& input);

    // Handles every waiting event; returns the life events among them, in order.
    std::vector<AppEvent> Pump();
    // Handles one event (Pump's step; tests feed events through it).
    void Handle(const SDL_Event& event, std::vector<AppEvent>& life);
    // Keeps SDL's text input (the on-screen keyboard on phones) on exactly while a field is
    // focused, with the input method's window placed at the field.
    void FollowFocus(const InputField* focused);
    // How the canvas fills the window now.
    ScreenFit CurrentFit() const;

private:
    // Window points (mouse) or the window's unit square (fingers) to canvas pixels.
    Vec2 PointsToCanvas(float x, float y) const;
    Vec2 UnitToCanvas(float x, float y) const;
    void Touch(int phase, Vec2 canvas);

    SDL_Window& window_;
    SDL_Renderer& renderer_;
    Input& input_;
    std::optional<SDL_FingerID> finger_;  // the finger that is the touch
    bool mouseDown_ = false;
    bool typing_ = false;
};

}  // namespace ww::sdl
