#include <gtest/gtest.h>

#include <functional>

#include "board/support/board_fixture.h"
#include "core/game_manager.h"

namespace ww {
namespace {

using MergeInterruptTest = BoardTest;

// Every cat in play rests on its own slot, at its size, marked as merging no more: the board
// takes pick-ups again.
void ExpectBoardAtRest(const GameManager& game) {
    for (const auto& child : game.board.catView->Children()) {
        const auto* cat = dynamic_cast<const Cat*>(child.get());
        if (!cat || !cat->InPlay()) continue;
        SCOPED_TRACE("card " + std::to_string(cat->id) + " grade " + std::to_string(cat->Grade()));
        EXPECT_FALSE(cat->isUnion);
        ASSERT_NE(cat->catSlot, nullptr);
        EXPECT_EQ(cat->catSlot->cat, cat);
        EXPECT_NEAR(cat->WorldPosition().x, cat->catSlot->WorldPosition().x, 1e-4f);
        EXPECT_NEAR(cat->WorldPosition().y, cat->catSlot->WorldPosition().y, 1e-4f);
        EXPECT_EQ(cat->localScale, (Vec2{1, 1}));
        EXPECT_EQ(cat->sortingOrder, Cat::kRestingOrder);
    }
}

TEST_F(MergeInterruptTest, TheCatUnderTheFingerIsNoPartnerForAMergeByItself) {
    MyInfo info = Saved();
    Put(info, 0, 0, 2);
    Put(info, 1, 0, 2);
    Open(info);
    Cat* carried = CatOn(0);
    Cat* other = CatOn(1);
    game->board.autoMerge = true;
    Lift(0);
    ASSERT_EQ(game->board.selectCat1, carried);
    game->AutoMergeAll();
    Frames(3);
    EXPECT_FALSE(carried->isUnion);
    EXPECT_FALSE(other->isUnion);
    // Sold while the boost looks for merges: the cat left behind still takes the finger.
    engine.input.TouchMove(engine.scene.CentreOf(*game->board.recycle));
    Frames(1);
    engine.input.TouchUp(engine.scene.CentreOf(*game->board.recycle));
    Frames(1);
    EXPECT_FALSE(carried->InPlay());
    Wait(0.5);
    EXPECT_EQ(CatOn(1), other);
    EXPECT_EQ(other->Grade(), 2);
    ExpectBoardAtRest(*game);
    Lift(1);
    EXPECT_EQ(game->board.selectCat1, other);
}

TEST_F(MergeInterruptTest, AMergeCutShortOnTheWayLeavesEveryCatRestingOnItsSlot) {
    // The make cat on slot 0 is dragged onto the field cat on slot 15, or the field cat onto
    // the make cat; halfway along the slide something takes a cat off or changes it.
    const struct {
        const char* what;
        int from;
        int to;
        int grade;
        std::function<void(GameManager&, Cat& moving, Cat& kept)> cut;
        int catsLeft;
        bool settlesAtOnce = true;  // false: the merge ends with its slide, or new cats appear
    } cases[] = {
        {"the kept cat is cursed off the field", 0, 15, 1,
         [](GameManager&, Cat&, Cat& kept) { kept.DownGrade(); }, 1},
        {"the moving cat is cursed off the field", 15, 0, 1,
         [](GameManager&, Cat& moving, Cat&) { moving.DownGrade(); }, 1},
        {"the kept cat is cursed a grade down", 0, 15, 3,
         [](GameManager&, Cat&, Cat& kept) { kept.DownGrade(); }, 2, false},
        {"the deck change takes both", 0, 15, 2,
         [](GameManager& game, Cat&, Cat&) { game.ChangeCatID(0, 0, 1); }, 2, false},
        {"the kept cat leaves the board", 0, 15, 2,
         [](GameManager& game, Cat&, Cat& kept) {
             game.RemoveSlotData(kept.catSlot);
             game.board.objectPoolManager->Despawn(&kept);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MyInfo info = Saved();
        info.selectCats = {0, 4};
        Put(info, 0, 0, c.grade);
        Put(info, 15, 0, c.grade);
        Open(info);
        game->myInfo.unionPercent = -1;
        Cat* moving = CatOn(c.from);
        Cat* kept = CatOn(c.to);
        DragSlots(c.from, c.to);
        Frames(4);  // past the first short wait, well inside the slide
        ASSERT_TRUE(moving->isUnion && kept->isUnion);
        c.cut(*game, *moving, *kept);
        if (c.settlesAtOnce) ExpectBoardAtRest(*game);
        Wait(0.6);
        ExpectBoardAtRest(*game);
        EXPECT_EQ(game->board.makeCats.size(), static_cast<std::size_t>(c.catsLeft));
        // Whatever is left is picked up again.
        for (int slot : {0, 15}) {
            if (!CatOn(slot)) continue;
            Lift(slot);
            EXPECT_EQ(game->board.selectCat1, CatOn(slot));
            engine.input.TouchUp(SlotPx(slot));
            Frames(1);
        }
        scene.Close();
    }
}

}  // namespace
}  // namespace ww
