/*
 * Runs a scene director on a headless engine and checks when it changes between the title and the
 * game. The fixture's loop runs an engine frame first and the director's after-frame step second,
 * and the tests expect a change asked for in a frame to be in place once that loop returns.
 * Touches go into the engine's input before the frame that should react to them.
 */
#include "ui/scene_director.h"

#include <gtest/gtest.h>

#include "platform/label.h"
#include "platform/support/temp_folder.h"

namespace ww {
namespace {

class SceneDirectorTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(FrameClock::kFixedStep);
            director.AfterFrame();
        }
    }

    // The order of these members matters: each is built from ones above it, and is destroyed
    // before them.
    TempFolder data;
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio};
    SceneDirector director{engine};
};

TEST_F(SceneDirectorTest, TitleWaitsForTheLoadAndThenForATouch) {
    director.Open("Title");
    Frames(5);  // loaded, but nobody touched the screen
    EXPECT_EQ(director.Current(), "Title");
    EXPECT_FALSE(director.Game().IsOpen());
    ASSERT_NE(director.Title(), nullptr);
    EXPECT_TRUE(director.Title()->LoadStarted());

    // Once loaded, the next touch switches at once.
    engine.input.TouchDown({540, 960});
    Frames(1);
    EXPECT_EQ(director.Current(), "Game");
    EXPECT_TRUE(director.Game().IsOpen());
    EXPECT_EQ(engine.scene.Canvas().Find("Title"), nullptr);
}

TEST_F(SceneDirectorTest, AFingerHeldFromTheStartGetsInOnceLoaded) {
    director.Open("Title");
    engine.input.TouchDown({540, 960});
    // The finger goes down once and is never lifted, so the switch a frame later comes from a held
    // touch, not a new one.
    Frames(1);
    EXPECT_EQ(director.Current(), "Title");  // touched while the load was still running
    Frames(1);
    EXPECT_EQ(director.Current(), "Game");
}

TEST_F(SceneDirectorTest, StartTextBlinks) {
    director.Open("Title");
    const Label& start = *director.Title()->startText;
    Frames(60);
    // Sixty fixed steps make one second: the text fades out in the first second and is back in the
    // next.
    EXPECT_NEAR(start.color.a, 0, 1e-4);
    Frames(60);
    EXPECT_NEAR(start.color.a, 1, 1e-4);
}

TEST_F(SceneDirectorTest, AResetGoesBackToTheTitle) {
    director.Open("Game");
    Frames(1);
    director.Game().Manager()->InitBtnClick();
    Frames(1);
    EXPECT_EQ(director.Current(), "Title");
    EXPECT_FALSE(director.Game().IsOpen());
    EXPECT_NE(engine.scene.Canvas().Find("Title"), nullptr);
}

}  // namespace
}  // namespace ww
