/*
 * Tests how panels open, close and answer the back key inside a real, headless game. The fixture
 * opens the game scene and adds two plain panels to the game's own stack, so they share masks,
 * pause and back key with the built-in ones. Time moves only when a test runs frames of 1/60 s, so
 * the frame counts are the animation lengths being checked: 18 frames for opening, 24 for closing.
 */
#include "ui/panel.h"

#include <gtest/gtest.h>

#include "battle/chapter_panel.h"
#include "bonus/rebirth_panel.h"
#include "core/game_scene.h"
#include "platform/button.h"
#include "platform/layer.h"
#include "platform/support/temp_folder.h"
#include "ui/game_close_panel.h"
#include "ui/mask_panel.h"
#include "ui/panel_layout.h"
#include "ui/review_panel.h"

namespace ww {
namespace {

// A plain panel with a close button, as every real panel has.
class TestPanel : public Panel {
public:
    TestPanel(Engine& engine, std::string name) : Panel(std::move(name), engine) {
        LayOutPanel(*this, {600, 600});
        AddCloseButton(*this);
    }
};

class PanelTest : public ::testing::Test {
protected:
    // The manager is fetched after the first frame has run. Both panels are made through
    // game->panels, which puts them on the stack; a panel added to the layer alone would get no
    // mask and pause nothing.
    PanelTest() {
        scene.Open();
        Frames(1);
        game = scene.Manager();
        lower = &game->panels.Add<TestPanel>(*game->home.panelLayer, engine, "LowerPanel");
        upper = &game->panels.Add<TestPanel>(*game->home.panelLayer, engine, "UpperPanel");
    }

    // Steps the engine only; the device clock is not advanced.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(FrameClock::kFixedStep);
    }
    void Back() {
        // The key press is only noted here and takes effect in the frame that follows.
        engine.input.Back();
        Frames(1);
    }
    int ButtonSounds() {
        int count = 0;
        // TakePlayed empties the list, so each call counts the clicks since the previous one and
        // drops all other sounds.
        for (const auto& played : audio.TakePlayed()) count += played.name == "Button";
        return count;
    }

    TempFolder data;
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio};
    GameScene scene{engine};
    GameManager* game = nullptr;
    TestPanel* lower = nullptr;
    TestPanel* upper = nullptr;
};

TEST_F(PanelTest, OpensSpringingOverAMaskAndPausesTheGame) {
    lower->Show();
    EXPECT_EQ(lower->localScale.x, 0.1f);
    Frames(18);  // 0.3 s
    EXPECT_FLOAT_EQ(lower->localScale.x, 1);
    ASSERT_NE(lower->maskPanel, nullptr);
    EXPECT_TRUE(lower->maskPanel->Shown());
    EXPECT_EQ(lower->maskPanel->openPanel, lower);
    // The mask lies directly beneath its panel, so it covers everything lower down but not the
    // panel itself.
    EXPECT_EQ(lower->maskPanel->SiblingIndex(), lower->SiblingIndex() - 1);
    EXPECT_TRUE(game->panels.Paused());
    EXPECT_EQ(game->panels.Open(), (std::vector<Panel*>{lower}));
}

TEST_F(PanelTest, CloseBouncesShrinksAndFreesTheMaskOnce) {
    lower->Show();
    Frames(18);
    MaskPanel* mask = lower->maskPanel;
    lower->Close();
    lower->Close();  // a double tap starts one closing
    // One sound for two calls shows that the second Close returned without starting anything.
    EXPECT_EQ(ButtonSounds(), 1);
    // The closing first swells the panel to 1.1 in 6 frames (0.1 s), then shrinks it for 18 more
    // (0.3 s), after which it is hidden. The mask is freed at that point.
    Frames(6);
    EXPECT_NEAR(lower->localScale.x, 1.1f, 1e-4);
    EXPECT_TRUE(lower->Shown());
    Frames(18);
    EXPECT_FALSE(lower->Shown());
    // The flag that blocks a second Close must be cleared, or the panel could not be closed the
    // next time it opens.
    EXPECT_FALSE(lower->isClick);
    EXPECT_FALSE(mask->Shown());
    EXPECT_TRUE(game->panels.Empty());
    Frames(1);
    EXPECT_FALSE(game->panels.Paused());
}

TEST_F(PanelTest, BackKeyClosesOnlyTheTopPanel) {
    lower->Show();
    upper->Show();
    Frames(20);
    Back();
    // 30 frames leave room for the 24 of a closing, so a panel still shown afterwards was not
    // being closed.
    Frames(30);
    EXPECT_FALSE(upper->Shown());
    EXPECT_TRUE(lower->Shown());
    EXPECT_TRUE(game->panels.Paused());
    EXPECT_EQ(game->panels.Open(), (std::vector<Panel*>{lower}));
}

TEST_F(PanelTest, BackKeyUnderAPanelThatKeepsItLeavesTheTopOneOpen) {
    // `upper` is always on top, so only the panel under it decides what the key does. Over a plain
    // panel, `upper` closes; over the other two it stays, and the quit question also answers the
    // key with one quit request.
    const struct {
        const char* what;
        Panel* under;  // opened first, `upper` over it
        bool upperStays;
        int quits;
    } cases[] = {
        {"a plain panel", lower, false, 0},
        {"the quit question, which quits", game->home.gameClosePanel, true, 1},
        {"the rebirth, which is not skipped", game->bonus.rebirthPanel, true, 0},
    };
    for (const auto& c : cases) {
        // The device counts requests over the whole test, so each case looks at the difference.
        const int quitsBefore = device.QuitRequests();
        c.under->Show();
        upper->Show();
        Frames(20);
        Back();
        Frames(30);
        EXPECT_TRUE(c.under->Shown()) << c.what;
        EXPECT_EQ(upper->Shown(), c.upperStays) << c.what;
        EXPECT_EQ(device.QuitRequests() - quitsBefore, c.quits) << c.what;
        upper->Hide();
        c.under->Hide();
    }
}

TEST_F(PanelTest, BackKeyWithNothingOpenAsksToQuitAndASecondOneQuits) {
    Back();
    EXPECT_TRUE(game->home.gameClosePanel->Shown());
    EXPECT_EQ(device.QuitRequests(), 0);
    // The first press opened the quit question, so this one is answered by that panel and quits.
    Back();
    EXPECT_EQ(device.QuitRequests(), 1);
}

TEST_F(PanelTest, MaskTapClosesUnlessOnlyTheButtonsMay) {
    const struct {
        bool onlyBtnClose;
        bool closes;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        lower->onlyBtnClose = c.onlyBtnClose;
        lower->Show();
        Frames(20);
        lower->maskPanel->OpenPanelClose();
        Frames(30);
        EXPECT_EQ(!lower->Shown(), c.closes) << c.onlyBtnClose;
        // The case that stays open is hidden by hand, so the next one starts from a closed panel.
        if (lower->Shown()) lower->Hide();
    }
}

TEST_F(PanelTest, TopBarButtonsWaitForTheFourthStageOfTheFirstRun) {
    Panel& chapters = *game->home.chapterPanel;
    // Either condition is enough: stage 4 in the first run, or one rebirth at whatever stage, as
    // with stage 1 and rebirthCnt 1.
    const struct {
        int stage;
        int rebirthCnt;
        bool opens;
    } cases[] = {{3, 0, false}, {4, 0, true}, {1, 1, true}};
    for (const auto& c : cases) {
        game->myInfo.stage = c.stage;
        game->myInfo.rebirthCnt = c.rebirthCnt;
        // Called to empty the list of sounds, so the count below covers this click alone.
        ButtonSounds();
        game->ChapterBtnClick();
        EXPECT_EQ(chapters.Shown(), c.opens) << "stage " << c.stage;
        EXPECT_EQ(ButtonSounds(), c.opens ? 1 : 0) << "stage " << c.stage;
        chapters.Hide();
    }
}

TEST_F(PanelTest, ReviewSendsToTheStoreRemembersAndClosesASecondLater) {
    game->home.reviewPanel->Show();
    Frames(20);
    game->home.reviewPanel->ReviewBtnClick();
    EXPECT_EQ(device.OpenedUrls().size(), 1u);
    EXPECT_EQ(engine.settings.GetInt("review"), 1);
    // The closing starts on frame 60, one second after the tap: after 59 frames isClick is still
    // false, and one more sets it.
    Frames(59);
    EXPECT_FALSE(game->home.reviewPanel->isClick);
    Frames(1);
    EXPECT_TRUE(game->home.reviewPanel->isClick);
}

}  // namespace
}  // namespace ww
