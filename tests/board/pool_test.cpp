/*
 * Runs the board's ObjectPoolManager through the life of a pooled object: AddObj finds a template
 * by name and hands out an instance, Despawn takes it back, and a later AddObj may return the same
 * pointer. The tests open a board from a saved record first, because the manager belongs to the
 * opened game. Counts are read from engine.pools under the template's name. The last two tests
 * look at the grade label, which a cat gets and gives up together with its place in play.
 */
#include "ui/object_pool_manager.h"

#include <gtest/gtest.h>

#include "battle/dark_cat.h"
#include "battle/electric_cat.h"
#include "battle/fire_cat.h"
#include "battle/ice_cat.h"
#include "battle/poison_cat.h"
#include "battle/wind_cat.h"
#include "board/support/board_fixture.h"
#include "platform/label.h"
#include "platform/layer.h"

namespace ww {
namespace {

using PoolTest = BoardTest;

// Cards come in blocks of four per element. Card 13 gives 13 / 4 = 3, so it must be a WindCat of
// type 4, with rarity 13 % 4 = 1.
TEST_F(PoolTest, EveryCardHasACatOfItsElementWithItsOwnPicture) {
    Open(Saved());
    ObjectPoolManager& pools = *game->board.objectPoolManager;
    for (int card = 0; card < 24; ++card) {
        auto* cat = dynamic_cast<Cat*>(pools.AddObj(std::to_string(card)));
        ASSERT_NE(cat, nullptr) << card;
        // The order of the casts is the element order; swapping two of them breaks the lookup by
        // card / 4 below.
        const bool rightClass[] = {
            dynamic_cast<FireCat*>(cat) != nullptr,     dynamic_cast<PoisonCat*>(cat) != nullptr,
            dynamic_cast<IceCat*>(cat) != nullptr,      dynamic_cast<WindCat*>(cat) != nullptr,
            dynamic_cast<ElectricCat*>(cat) != nullptr, dynamic_cast<DarkCat*>(cat) != nullptr};
        EXPECT_TRUE(rightClass[card / 4]) << card;
        EXPECT_EQ(cat->type, card / 4 + 1) << card;
        EXPECT_EQ(cat->id, card);
        EXPECT_EQ(cat->rarity, card % 4) << card;  // from the card, through its template
        EXPECT_EQ(cat->range, game->myInfo.cardDatas[card].range) << card;
        EXPECT_EQ(cat->picture, "Sprite/cat_" + std::to_string(card));
        EXPECT_TRUE(engine.resources.Exists(cat->picture + ".svg")) << card;
        EXPECT_TRUE(engine.resources.Exists(cat->picture + "_attack.svg")) << card;
        pools.Despawn(cat);
    }
}

// Folder and extension are dropped from the request, so the path below and a plain "3" lead to the
// same template.
TEST_F(PoolTest, TemplatesAreFoundByTheFileNameOfTheirPath) {
    Open(Saved());
    ObjectPoolManager& pools = *game->board.objectPoolManager;
    auto* cat = dynamic_cast<Cat*>(pools.AddObj("Prefab/Cats/3.prefab"));
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->id, 3);
    EXPECT_NE(pools.AddObj("unionEffect"), nullptr);
    // Cards end at 23, so "24" is the first number without a template. An unknown name gives null,
    // which callers have to expect.
    EXPECT_EQ(pools.AddObj("24"), nullptr);
    EXPECT_EQ(pools.AddObj("nothing"), nullptr);
    pools.Despawn(nullptr);  // nothing happens
}

// The first request fills the pool with twenty and hands one out, which leaves nineteen.
TEST_F(PoolTest, APoolIsMadeOnTheFirstRequestAndReusesWhatComesBack) {
    Open(Saved());
    ObjectPoolManager& pools = *game->board.objectPoolManager;
    EXPECT_EQ(engine.pools.Available("17"), 0);
    Node* first = pools.AddObj("17");
    EXPECT_EQ(engine.pools.InUse("17"), 1);
    EXPECT_EQ(engine.pools.Available("17"), 19);  // twenty made at once
    pools.Despawn(first);
    // The object that came back last goes out first, though nineteen unused ones are waiting. The
    // next test needs this to get its own cat again.
    EXPECT_EQ(pools.AddObj("17"), first);
}

TEST_F(PoolTest, ACatBackFromThePoolCarriesNothingOfItsLastLife) {
    MyInfo info = Saved();
    Put(info, 15, 6, 4);
    Open(info);
    Cat* cat = CatOn(15);
    cat->color = game->board.greyColor;
    cat->isLock = true;
    cat->isUnion = true;
    cat->sortingOrder = 10;
    cat->localScale = {1.5f, 1.5f};
    // RemoveSlotData clears the slot's side and Despawn the rest: the grade label goes back to its
    // pool and the cat leaves makeCats.
    game->RemoveSlotData(Slot(15));
    game->board.objectPoolManager->Despawn(cat);
    EXPECT_EQ(engine.pools.InUse("GradeText"), 0);
    EXPECT_TRUE(game->board.makeCats.empty());
    Cat* again = game->AddCat(6);
    // Without the same pointer the checks below would prove nothing, since a cat never used before
    // has clean fields anyway.
    ASSERT_EQ(again, cat);
    EXPECT_EQ(again->color, Color::White());
    EXPECT_FALSE(again->isLock || again->isUnion);
    EXPECT_EQ(again->sortingOrder, Cat::kRestingOrder);
    EXPECT_EQ(again->localScale, (Vec2{1, 1}));
    EXPECT_EQ(again->catSlot, nullptr);
    EXPECT_FALSE(again->AnimationOn());
    EXPECT_EQ(again->localRotationDeg, 0);
    ASSERT_NE(again->gradeText, nullptr);
    EXPECT_EQ(again->gradeText->Parent(), game->board.objectPoolManager->canvas150);
    EXPECT_EQ(game->board.makeCats, std::vector<Cat*>{again});
}

TEST_F(PoolTest, GradeLabelsFollowTheirCatsOnTheNormalLayerUnlessLifted) {
    MyInfo info = Saved();
    Put(info, 4, 0, 2);
    Open(info);
    Cat* cat = CatOn(4);
    const ObjectPoolManager& pools = *game->board.objectPoolManager;
    // The label hangs on a canvas measured in pixels, so the cat's label point is taken to world
    // space and then to pixels before comparing.
    const Vec2 expected = PixelOf(cat->LocalToWorld(cat->gradeTextPos));
    EXPECT_NEAR(cat->gradeText->localPosition.x, expected.x, 0.01f);
    EXPECT_NEAR(cat->gradeText->localPosition.y, expected.y, 0.01f);
    Lift(4);
    EXPECT_EQ(cat->gradeText->Parent(), pools.canvas250);
    engine.input.TouchUp(SlotPx(4));
    Frames(1);
    EXPECT_EQ(cat->gradeText->Parent(), pools.canvas150);
    // Both label layers stay under the panels.
    EXPECT_LT(pools.canvas150->sortingOrder, pools.canvas250->sortingOrder);
    EXPECT_LT(pools.canvas250->sortingOrder, game->home.panelLayer->sortingOrder);
}

}  // namespace
}  // namespace ww
