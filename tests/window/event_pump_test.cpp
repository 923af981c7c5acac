/*
 * Hands made-up SDL events straight to EventPump::Handle and checks both of its outputs: the
 * touches, keys, text and wheel movement kept in Input, and the life events appended to a list.
 * Input shows what was sent only after a new input frame begins, so the tests send first, then
 * call Frame, then look. Nothing is pushed through SDL's own queue, which leaves the order of
 * events wholly to each test.
 */
#include "app/sdl/event_pump.h"

#include <gtest/gtest.h>

#include "app/sdl/sdl_libraries.h"

namespace ww::sdl {
namespace {

// A 540x960 window on SDL's dummy video driver: window points are output pixels, and the
// canvas point is twice the pixel, with y turned up.
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null pump_.
        ASSERT_TRUE(libraries_->Ready()) << libraries_->Error();
        window_.reset(SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window_) << SDL_GetError();
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        ASSERT_TRUE(renderer_) << SDL_GetError();
        pump_ = std::make_unique<EventPump>(*window_, *renderer_, input_);
    }

    static std::unique_ptr<SdlLibraries> DummyVideo() {
        // SDL picks its video driver when video is initialised, so the hint has to come before
        // SdlLibraries is made.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        return std::make_unique<SdlLibraries>(SDL_INIT_VIDEO);
    }

    void Send(SDL_Event event) { pump_->Handle(event, life_); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y down, whereas the
    // mouse helper takes pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void Key(SDL_Scancode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = key;
        Send(e);
    }
    std::optional<Touch> Frame() {
        input_.BeginFrame();
        return input_.FirstTouch();
    }

    // Declared first and so destroyed last: the pump goes before the input, renderer and window it
    // refers to, and those go before the libraries.
    std::unique_ptr<SdlLibraries> libraries_ = DummyVideo();
    WindowHandle window_;
    RendererHandle renderer_;
    Input input_;
    std::unique_ptr<EventPump> pump_;
    std::vector<AppEvent> life_;
};

TEST_F(EventPumpTest, TheMouseIsTheTouchInCanvasPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    // Press and release are both sent before any frame begins. They must come out in two
    // successive frames, or a quick tap would be lost. Pixel (270, 480) becomes (540, 1920 - 960),
    // and (100, 900) becomes (200, 1920 - 1800).
    Mouse(SDL_MOUSEBUTTONUP, 100, 900);
    const std::optional<Touch> down = Frame();
    ASSERT_TRUE(down);
    EXPECT_EQ(down->phase, TouchPhase::Began);
    EXPECT_EQ(down->position, (Vec2{540, 960}));
    const std::optional<Touch> up = Frame();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->phase, TouchPhase::Ended);
    EXPECT_EQ(up->position, (Vec2{200, 120}));
}

TEST_F(EventPumpTest, SdlsMouseCopiesOfTouchesAreDropped) {
    // SDL can repeat a touch as a mouse event marked with this id. Taking both would count one tap
    // twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(Frame());
}

TEST_F(EventPumpTest, TheFirstFingerIsTheTouchUntilItLifts) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger is ignored
    Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    const std::optional<Touch> down = Frame();
    ASSERT_TRUE(down);
    // Fractions (0.5, 0.25) are pixel (270, 240), which is canvas (540, 1920 - 480).
    EXPECT_EQ(down->position, (Vec2{540, 1440}));
    // Lifting the ignored finger must not end the first one's touch, which has not moved and so is
    // stationary.
    Finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    EXPECT_EQ(Frame()->phase, TouchPhase::Stationary);
    Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    const std::optional<Touch> up = Frame();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->phase, TouchPhase::Ended);
    EXPECT_EQ(up->position, (Vec2{270, 960}));
}

TEST_F(EventPumpTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        Key(key);
        Frame();
        EXPECT_TRUE(input_.BackKeyDown()) << key;
        // Runs a frame with no new key, so that the second key is not checked on top of the first
        // press.
        Frame();
    }
}

TEST_F(EventPumpTest, TypingReachesTheGameOnlyWhileAFieldIsFocused) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ab", sizeof text.text.text);
    // Text sent without a focused field is dropped, not held back: the exact comparison further
    // down would otherwise find "ab" twice.
    Send(text);
    Frame();
    EXPECT_EQ(input_.TypedText(), "");

    InputField field("name");
    pump_->FollowFocus(&field);
    EXPECT_TRUE(SDL_IsTextInputActive());
    Send(text);
    // Backspace and Return reach the pump as key presses rather than text, so it adds them as "\b"
    // and "\n" in the order typed.
    Key(SDL_SCANCODE_BACKSPACE);
    Key(SDL_SCANCODE_RETURN);
    Frame();
    EXPECT_EQ(input_.TypedText(), "ab\b\n");
    pump_->FollowFocus(nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(EventPumpTest, TheWheelIsPassedOnTheWayThePlayerTurnedIt) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped direction means SDL's value has the opposite sign, so 1.5 must arrive as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    Frame();
    EXPECT_FLOAT_EQ(input_.WheelDelta(), -1.5f);
}

TEST_F(EventPumpTest, LifeEventsAreReportedInOrder) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(e);
    e.type = SDL_APP_WILLENTERBACKGROUND;
    Send(e);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    Send(e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Send(e);
    e.type = SDL_QUIT;
    Send(e);
    // Compares the whole list, so a repeated, missing or swapped event fails as well.
    EXPECT_EQ(life_, (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::EnterBackground,
                                            AppEvent::EnterForeground, AppEvent::FocusGained,
                                            AppEvent::Quit}));
}

}  // namespace
}  // namespace ww::sdl
