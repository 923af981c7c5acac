/*
 * Runs the windowed game as one loop: wait for the frame's time, take SDL's events, run one engine
 * frame that draws through a callback, then let the director and the text focus catch up. Life
 * events go to the game, touches and keys into the engine's input. A set number of frames replaces
 * the real clock with fixed steps and ends the loop by itself, with a screenshot if one was asked
 * for. After the loop the game is told to quit before the exit status is returned.
 */
#include "app/sdl/app.h"

#include <iostream>

#include "app/sdl/screenshot.h"
#include "platform/simulated_networks.h"
#include "ui/text_manager.h"

namespace ww::sdl {
namespace {

double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// Members are built in the order app.h declares them: the engine needs the sound object, so that
// starts on an empty Resources and is handed the engine's own in the body.
App::App(Window& window, Options options, std::filesystem::path dataFolder)
    : window_(window),
      options_(std::move(options)),
      device_(std::move(dataFolder)),
      audio_(Resources{}),
      engine_(device_, audio_),
      director_(engine_),
      renderer_(window.Renderer(), engine_.resources),
      events_(window.Sdl(), window.Renderer(), engine_.input),
      systemLanguage_(device_.SystemLanguage()) {
    // One list of unusable game files for the whole game, whichever part met them.
    audio_.UseResources(engine_.resources);
    AddSimulatedNetworks(engine_);
    if (options_.debug) engine_.debugControls = true;
    // Every launch draws anew: the daily offers, box contents, gifts and return bonus.
    engine_.random.Seed(Random::FreshSeed());
}

App::~App() = default;

void App::OnAppEvent(AppEvent event) {
    switch (event) {
    case AppEvent::FocusLost: director_.Game().Focus(false); return;
    case AppEvent::FocusGained: director_.Game().Focus(true); return;
    case AppEvent::EnterBackground: director_.Game().Pause(true); return;
    case AppEvent::EnterForeground: director_.Game().Pause(false); return;
    case AppEvent::Quit: quitting_ = true; return;
    }
}

std::string_view App::CurrentLanguage() const {
    const int stored = engine_.settings.GetInt("language", -1);
    // The range check guards the table index; an unset choice reads as -1 and falls back to the
    // device's language.
    if (stored >= 0 && stored < kLanguageCount) return kLanguageTableNames[stored];
    return systemLanguage_;
}

double App::PaceFrame() {
    // Scripted runs step exactly 1/60 s a frame, as fast as they draw, so they repeat.
    if (options_.frames > 0) return FrameClock::kFixedStep;
    const double wait = pacer_.SecondsToWait(NowSeconds());
    // The cast drops part milliseconds, so 0.0105 s sleeps 10 ms; StartFrame then gets the clock
    // read afresh after the sleep.
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
    return pacer_.StartFrame(NowSeconds());
}

void App::InjectInput(int frame) {
    for (const ScriptedTap& tap : options_.taps) {
        if (tap.frame != frame) continue;
        engine_.input.TouchDown(tap.canvasPx);
        engine_.input.TouchUp(tap.canvasPx);
    }
    for (const ScriptedDrag& drag : options_.drags) {
        if (frame < drag.downFrame || frame > drag.upFrame) continue;
        // Share of the way travelled: a drag from frame 10 to 20 is at 0.5 on frame 15. The up
        // frame must be later than the down frame, as their difference divides.
        const float along = static_cast<float>(frame - drag.downFrame) /
                            static_cast<float>(drag.upFrame - drag.downFrame);
        const Vec2 at = drag.from + (drag.to - drag.from) * along;
        if (frame == drag.downFrame) engine_.input.TouchDown(at);
        else if (frame == drag.upFrame) engine_.input.TouchUp(at);
        else engine_.input.TouchMove(at);
    }
    for (const int back : options_.backKeyFrames)
        if (back == frame) engine_.input.Back();
}

void App::Draw(bool lastFrame) {
    renderer_.SetLanguage(CurrentLanguage());
    renderer_.Draw(engine_.scene);
    if (lastFrame && !options_.screenshot.empty()) {
        std::string error;
        // The pixels are read before presenting, since SDL leaves the back buffer undefined
        // afterwards.
        if (SaveScreenshot(window_.Renderer(), options_.screenshot, error)) {
            std::cout << "whiskerwall: wrote " << options_.screenshot.string() << "\n";
        } else {
            std::cerr << "whiskerwall: " << error << "\n";
            status_ = 1;
        }
    }
    SDL_RenderPresent(&window_.Renderer());
}

int App::Run() {
    director_.Open("Title");
    for (int frame = 1; !quitting_; ++frame) {
        const double seconds = PaceFrame();
        for (AppEvent event : events_.Pump()) OnAppEvent(event);
        if (quitting_) break;
        engine_.scene.SetScreen(events_.CurrentFit().Screen());
        InjectInput(frame);
        // With frames at 0 this is never true, and only a quit ends the loop.
        const bool last = options_.frames > 0 && frame >= options_.frames;
        engine_.RunFrame(seconds, [this, last] { Draw(last); });
        director_.AfterFrame();
        events_.FollowFocus(engine_.ui.Focused());
        quitting_ = last || device_.QuitRequested();
    }
    director_.Game().Quit();
    return status_;
}

}  // namespace ww::sdl
