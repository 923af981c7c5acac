// The game in its window: the engine with SDL's device and sound, the frame loop (events,
// one engine frame, drawing, presenting, scene switches), the life events, and the scripted
// runs that end in a screenshot.
#pragma once

#include <string>
#include <string_view>

#include "app/sdl/event_pump.h"
#include "app/sdl/options.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sdl_audio.h"
#include "app/sdl/sdl_device.h"
#include "app/sdl/window.h"
#include "platform/engine.h"
#include "ui/scene_director.h"

namespace ww::sdl {

class App {
public:
    App(Window& window, Options options, std::filesystem::path dataFolder);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs until the player or the game quits, or the scripted frames are done; the exit
    // status (non-zero when a screenshot could not be written).
    int Run();

private:
    void OnAppEvent(AppEvent event);
    // The real seconds the next frame stands for, after waiting out the 60 fps cap.
    double PaceFrame();
    // The scripted taps, drags and back keys due before this frame.
    void InjectInput(int frame);
    void Draw(bool lastFrame);
    // The language of the words on screen: the stored choice, else the device's.
    std::string_view CurrentLanguage() const;

    Window& window_;
    Options options_;
    SdlDevice device_;
    SdlAudio audio_;
    Engine engine_;
    SceneDirector director_;
    SceneRenderer renderer_;
    EventPump events_;
    FramePacer pacer_;
    std::string systemLanguage_;
    bool quitting_ = false;
    int status_ = 0;
};

}  // namespace ww::sdl
