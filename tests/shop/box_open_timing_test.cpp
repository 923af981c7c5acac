// The frames of a box opening's visible steps: the box shaking, the flash swelling over it,
// the glow going out, the first item popping up, each item after OK, the legend card behind
// its spinning cover, and the summary. Closed at any moment it leaves nothing running, and the
// next box opens as usual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image.h"
#include "shop/support/box_fixture.h"
#include "support/step_log.h"

namespace ww {
namespace {

class BoxOpenTimingTest : public BoxFixture, public ::testing::Test {
protected:
    // Opens a legend box on `seed`, OK pressed `okAfter` frames after it wakes each time, skip
    // (when `skipAt` > 0) at that frame; each step's frames, counted from the tap on the box.
    std::vector<std::string> Steps(std::uint64_t seed, int okAfter, int skipAt = 0) {
        engine.random.Seed(seed);
        game->myInfo.legendBoxCnt = 1;
        game->CheckBox();
        Seconds(0.4f);
        StepLog log;
        log.Watch("box", [this] { return panel.boxBtn->Shown(); });
        log.Watch("light", [this] { return panel.boxLight->Shown(); });
        log.Watch("flash", [this] { return panel.flash->Shown(); });
        log.Watch("item", [this] { return panel.itemImage->Shown(); });
        log.Watch("cover", [this] { return panel.itemMaskObj->Shown(); });
        log.Watch("ok", [this] { return panel.nextBtn->Shown() && panel.nextBtn->interactable; });
        log.Watch("summary", [this] { return SummaryShown(); });
        log.Watch("end", [this] { return SummaryShown() && panel.endBtn->interactable; });
        panel.BoxBtnClick();
        log.Look(0);
        int awake = -1;
        std::string name = Shown();
        for (int frame = 1; frame <= 60 * 30 && panel.Shown(); ++frame) {
            Frames(1);
            log.Look(frame);
            // Which item comes depends on the compiler (the order it draws a call's arguments
            // in); when it comes does not.
            if (Shown() != name) {
                name = Shown();
                log.Note("card", frame);
            }
            if (SummaryShown()) {
                if (panel.endBtn->interactable) panel.EndBtnClick();
                continue;
            }
            if (frame == skipAt) {
                log.Note("skip", frame);
                panel.SkipBtnClick();
                continue;
            }
            const bool ready = panel.nextBtn->Shown() && panel.nextBtn->interactable;
            if (!ready) awake = -1;
            else if (awake < 0) awake = frame;
            if (ready && frame - awake == okAfter) {
                log.Note("next", frame);
                panel.NextBtnClick();
                awake = -1;
            }
        }
        return log.steps;
    }
};

TEST_F(BoxOpenTimingTest, ALegendBoxOpenedItemByItem) {
    const std::vector<std::string> expected{
        "+box@0", "+light@0", "+flash@99", "-light@201", "-box@204", "+item@204", "+ok@204",
        "card@204", "-flash@228", "next@234", "+flash@235", "card@235", "-flash@258", "next@265",
        "+flash@266", "card@266", "-flash@289", "next@296", "+flash@297", "-item@297",
        "+cover@297", "-ok@297", "-flash@320", "+flash@416", "-flash@440", "+item@440",
        "-cover@440", "+ok@440", "card@440", "next@470", "+flash@471", "card@471", "-flash@494",
        "next@501", "+flash@502", "card@502", "-flash@525", "next@532", "+flash@533", "card@533",
        "-flash@556", "next@563", "+flash@564", "card@564", "-flash@587", "next@594", "+flash@595",
        "card@595", "-flash@618", "next@625", "+flash@626", "-item@626", "-ok@626", "+summary@626",
        "-flash@649", "+end@655"};
    EXPECT_EQ(Steps(4, 30), expected);
}

TEST_F(BoxOpenTimingTest, OkTappedAtOnceEachTime) {
    const std::vector<std::string> expected{
        "+box@0", "+light@0", "+flash@99", "-light@201", "-box@204", "+item@204", "+ok@204",
        "card@204", "next@204", "card@205", "next@205", "card@206", "next@206", "-item@207",
        "+cover@207", "-ok@207", "-flash@230", "+flash@326", "-flash@350", "+item@350",
        "-cover@350", "+ok@350", "card@350", "next@350", "+flash@351", "card@351", "next@351",
        "card@352", "next@352", "card@353", "next@353", "-item@354", "-ok@354", "+summary@354",
        "-flash@377", "+end@383"};
    EXPECT_EQ(Steps(7, 0), expected);
}

TEST_F(BoxOpenTimingTest, SkippedWhileTheLegendCardSpins) {
    const std::vector<std::string> expected{
        "+box@0", "+light@0", "+flash@99", "-light@201", "-box@204", "+item@204", "+ok@204",
        "card@204", "next@214", "card@215", "next@225", "card@226", "next@236", "-item@237",
        "+cover@237", "-ok@237", "-flash@260", "skip@300", "+flash@301", "-cover@301",
        "+summary@301", "card@301", "-flash@324", "+end@330"};
    EXPECT_EQ(Steps(4, 10, 300), expected);
}

// The back key at each moment of an opening: the screen closes, the rest is granted, and the
// next box of the pair opens and runs its whole course again.
TEST_F(BoxOpenTimingTest, ClosedAtAnyMomentTheNextBoxStillOpens) {
    for (const int at : {1, 60, 100, 200, 230, 250, 300, 330, 360}) {
        SCOPED_TRACE(at);
        engine.random.Seed(4);
        game->myInfo.legendBoxCnt = 2;
        game->CheckBox();
        Seconds(0.4f);
        panel.BoxBtnClick();
        for (int frame = 0; frame < at; ++frame) {
            Frames(1);
            if (panel.nextBtn->Shown() && panel.nextBtn->interactable) panel.NextBtnClick();
        }
        const bool opened = game->myInfo.legendBoxCnt < 2;
        panel.Hide();
        Frames(30);
        EXPECT_GE(game->myInfo.openItem.curcnt, game->myInfo.openItem.maxcnt);
        EXPECT_EQ(game->myInfo.legendBoxCnt, opened ? 1 : 2);
        ASSERT_TRUE(panel.Shown());
        EXPECT_FALSE(panel.flash->Shown());
        EXPECT_FALSE(panel.itemMaskObj->Shown());
        EXPECT_TRUE(panel.boxBtn->Shown());
        game->myInfo.legendBoxCnt = 1;  // this one is the last
        OpenToTheEnd();
        Tap(*panel.endBtn);
        Frames(30);
        EXPECT_FALSE(panel.Shown());
    }
}

}  // namespace
}  // namespace ww
