/*
 * Opens the chapter panel on saved games at chosen stages and checks its cards, its scrolling row
 * and what closes it. Stage and chapter are set in the save before Open(), and the cards are read
 * once the panel is shown. The outline is a single object that moves to the current chapter's
 * card, so its parent tells which chapter the panel takes as current. OpenNextChapter() slides the
 * row first and changes the chapter afterwards, so the two are checked at separate times.
 */
#include "battle/chapter_panel.h"

#include <gtest/gtest.h>

#include "battle/chapter_select_panel.h"
#include "board/map.h"
#include "board/support/board_fixture.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scroll_strip.h"
#include "platform/sprite.h"
#include "ui/text_manager.h"

namespace ww {
namespace {

class ChapterPanelTest : public BoardTest {
protected:
    ChapterPanel& Panel() const { return *game->home.chapterPanel; }
    ChapterSelectPanel& Card(int chapter) const { return *Panel().CardOf(chapter); }
    // Empty when the map has no such child or it is not a sprite.
    std::string Ground() const {
        const auto* ground = dynamic_cast<const Sprite*>(game->board.map->Find("ground"));
        return ground ? ground->picture : "";
    }
    void TapCard(int chapter) {
        // Taken from the card's place on the screen, so the card has to be in view. Down and up at
        // one point make a tap rather than a drag.
        const Vec2 at = engine.scene.CentreOf(Card(chapter));
        engine.input.TouchDown(at);
        engine.input.TouchUp(at);
        Frames(2);
    }
};

TEST_F(ChapterPanelTest, EachChapterHasACardWithItsNameSpanAndALockUntilReached) {
    Open(Saved(10));
    Panel().Show();
    const TextManager& texts = *TextManager::Instance;
    ASSERT_EQ(Panel().chapterSelectPanels.size(), 21u);
    EXPECT_EQ(Panel().titleText->text, texts.Entry("chapter", 0));
    EXPECT_EQ(Panel().outLineObj->Parent(), &Card(0));
    // The span as the language writes it: "Stages 1–50" in English.
    const struct {
        // The first two chapters hold 50 stages and the later ones here 100, so chapter 20 starts
        // at 19 × 100 + 1 = 1901.
        int chapter;
        const char* span;
    } spans[] = {{0, "Stages 1–50"}, {1, "Stages 51–100"}, {2, "Stages 101–200"},
                 {20, "Stages 1901–2000"}};
    for (const auto& s : spans) {
        SCOPED_TRACE(s.chapter);
        EXPECT_EQ(Card(s.chapter).stageText->text, s.span);
    }
    for (int c = 0; c < 21; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Card(c).nameText->text, texts.GetChapterName(c));
        EXPECT_EQ(Card(c).lockImage->Shown(), c > 0);
    }
    Frames(1);
    EXPECT_TRUE(game->panels.Paused());
}

// The current stage is not yet done: stage 120 in chapter 2 gives 120 - 1 - 100 = 19. A chapter's
// last stage is the exception and fills the bar, so 50 gives 50/50. A card before the current one
// is full and a card after it stays at 0.
TEST_F(ChapterPanelTest, ProgressCountsTheStagesDoneInEachChapter) {
    const struct {
        int stage, chapter, card;
        const char* text;
        float bar;
    } cases[] = {
        {10, 0, 0, "9/50", 0.18f},   {1, 0, 0, "0/50", 0},       {50, 0, 0, "50/50", 1},
        {49, 0, 0, "48/50", 0.96f},  {120, 2, 1, "50/50", 1},    {120, 2, 2, "19/100", 0.19f},
        {120, 2, 3, "0/100", 0},     {2000, 20, 20, "100/100", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " card " << c.card);
        MyInfo info = Saved(c.stage);
        info.chapter = c.chapter;
        info.rebirthCnt = 1;  // kept as saved at every stage
        Open(info);
        Panel().Show();
        EXPECT_EQ(Card(c.card).progressText->text, c.text);
        EXPECT_NEAR(Card(c.card).progressImage->FillAmount(), c.bar, 1e-5f);
        EXPECT_EQ(Panel().outLineObj->Parent(), &Card(c.chapter));
        scene.Close();
    }
}

TEST_F(ChapterPanelTest, TheRowPositionsMatchTheirChapters) {
    // Chapters past either end get the position of the nearest one: 21 the same as 20, and -1 the
    // same as 0.
    const struct {
        int chapter;
        float x;
    } cases[] = {{0, 0},         {1, 0},         {2, -500},      {3, -1050},
                 {9, -4030},     {18, -9030},    {19, -9350},    {20, -9350},
                 {21, -9350},    {-1, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ChapterPanel::ScrollPosition(c.chapter), c.x);
    // Every position shows its chapter's card whole, with the current card's frame, inside
    // the row's window; no card overlaps the next.
    Open(Saved());
    ChapterPanel& panel = Panel();
    for (int c = 0; c < ChapterPanel::kChapterCount; ++c) {
        SCOPED_TRACE(c);
        panel.SetContentX(ChapterPanel::ScrollPosition(c));
        // Would differ if the row stopped short of the position.
        EXPECT_FLOAT_EQ(panel.ContentX(), ChapterPanel::ScrollPosition(c));
        // The centre is measured in the window's own space, where 0 is its middle; half the
        // frame's width on top must still fit in half the window.
        const Vec3 centre = panel.content->WorldToLocal(Card(c).WorldPosition());
        EXPECT_LE(std::abs(centre.x) + panel.outLineObj->size.x / 2,
                  panel.content->size.x / 2 + 0.01f);
        if (c > 0) {
            EXPECT_GE(Card(c).localPosition.x - Card(c - 1).localPosition.x, Card(c).size.x);
        }
    }
}

TEST_F(ChapterPanelTest, AfterAChaptersLastBossTheRowSlidesOnAndTheChapterChangesTwoSecondsLater) {
    MyInfo info = Saved(201);
    // The stage is already in chapter 3, while the chapter itself still waits to be changed.
    info.chapter = 2;
    Open(info);
    const std::string chapter2Ground = Ground();
    Panel().OpenNextChapter();
    EXPECT_TRUE(Panel().Shown());
    EXPECT_FLOAT_EQ(Panel().ContentX(), 0);
    Wait(0.5);
    EXPECT_LT(Panel().ContentX(), 0);
    EXPECT_GT(Panel().ContentX(), -1050);
    Wait(0.5);
    EXPECT_FLOAT_EQ(Panel().ContentX(), -1050);
    EXPECT_EQ(game->myInfo.chapter, 2);
    EXPECT_TRUE(Card(3).lockImage->Shown());
    // At 1.9 s after the call the chapter is still the old one; by 2.05 s it has changed.
    Wait(0.9);
    EXPECT_EQ(game->myInfo.chapter, 2);
    Wait(0.15);
    EXPECT_EQ(game->myInfo.chapter, 3);
    EXPECT_FALSE(Card(3).lockImage->Shown());
    EXPECT_NE(Ground(), chapter2Ground);
    EXPECT_EQ(Ground(), "Sprite/ground_snow");
    EXPECT_EQ(Panel().outLineObj->Parent(), &Card(3));
    EXPECT_TRUE(Panel().Shown());  // the player closes it
}

TEST_F(ChapterPanelTest, OnlyTheCurrentChaptersCardOrTheCloseButtonCloseItAndTheActionRunsOnce) {
    MyInfo info = Saved(120);
    info.chapter = 2;
    Open(info);
    int reviews = 0;
    Panel().action = [&reviews] { ++reviews; };
    Panel().Show();
    Wait(0.4);
    TapCard(1);  // in view beside the current card, but not the player's chapter
    EXPECT_TRUE(Panel().Shown());
    TapCard(2);
    EXPECT_FALSE(Panel().Shown());
    EXPECT_FALSE(game->panels.Paused());
    EXPECT_EQ(reviews, 1);
    Panel().Show();
    Wait(0.4);
    Panel().xBtnClick();
    EXPECT_FALSE(Panel().Shown());
    // The action went with the first close; the second one must not run it again.
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(Sounds().back(), "Button");
}

}  // namespace
}  // namespace ww
