/*
 * Swaps a cat into the deck the way a player does: card panel, use button, then a position on the
 * deck-change panel. A position is offered or grey depending on the elements already in the deck,
 * and tapping an offered one rewrites the deck, moves the markers and turns the old card's cats on
 * the board. That happens at once, while the cats' appearance effect is held until the collection
 * closes.
 */
#include "collection/cat_change_panel.h"

#include <gtest/gtest.h>

#include "collection/change_pos.h"
#include "collection/support/collection_fixture.h"
#include "platform/button.h"

namespace ww {
namespace {

class DeckChangeTest : public CollectionTest {
protected:
    // The use button must be showing, so the card has to be owned and not yet in the deck. The
    // wait lets the change panel finish opening before its positions are tapped.
    CatChangePanel& OpenChange(int id) {
        CardDescPanel& panel = OpenCard(id);
        Tap(*panel.useBtn);
        Wait(0.4);
        return *panel.catChangePanel;
    }
    static std::vector<bool> Offered(const CatChangePanel& change) {
        std::vector<bool> offered;
        for (const ChangePos* position : change.useCats) offered.push_back(position->changeable);
        return offered;
    }
    // Four cats of four elements, plus one copy each of card 1, which shares card 0's element, and
    // of 16 and 17, which belong to a fifth.
    MyInfo FullDeck() const {
        MyInfo info = Saved();
        info.selectCats = {0, 4, 8, 12};
        for (int id : {1, 16, 17}) info.cardDatas[id].curCnt = 1;
        return info;
    }
};

TEST_F(DeckChangeTest, ACatOfAnElementInTheDeckCanOnlyReplaceThatElementsCat) {
    const struct {
        int id;
        std::vector<bool> offered;
    } cases[] = {
        {1, {true, false, false, false}},  // fire, like card 0
        {16, {true, true, true, true}},    // electric: no electric cat in the deck
    };
    for (const auto& c : cases) {
        Open(FullDeck());
        CatChangePanel& change = OpenChange(c.id);
        EXPECT_EQ(Offered(change), c.offered) << c.id;
        // True when the deck already holds the new cat's element: card 1 meets card 0, card 16
        // meets none.
        EXPECT_EQ(change.CheckType(), c.id == 1);
        // Position 1 holds card 4, so it is grey for card 1 and white for card 16.
        EXPECT_EQ(change.useCats[1]->color, c.offered[1] ? Color::White() : game->board.greyColor);
        EXPECT_EQ(change.titleText->text, Upgrade(53));
        // Closed here so that the next case starts a new game on an untouched deck.
        scene.Close();
    }
}

TEST_F(DeckChangeTest, TappingAnOfferedPositionSwapsTheCatOnTheDeckAndTheBoard) {
    MyInfo info = FullDeck();
    Put(info, 2, 4, 3);
    Put(info, 15, 4, 5);
    Open(info);
    CatChangePanel& change = OpenChange(16);
    Tap(*change.useCats[0]);
    EXPECT_EQ(game->myInfo.selectCats, (std::vector<int>{16, 4, 8, 12}));
    EXPECT_FALSE(change.Shown());
    // The deck is now 16, 4, 8, 12. In tile order card 4 comes first, so the first marker leaves
    // tile 0 for tile 4.
    EXPECT_EQ(Screen().focusImages[0]->Parent(), Screen().cardPanels[4]);
    // The detail panel now sees its cat in the deck.
    EXPECT_TRUE(CatDesc().alreadyUseObj->Shown());
    EXPECT_FALSE(CatDesc().useBtn->Shown());
    // Cats of other cards stay; the deck's old card 0 had none on the board.
    EXPECT_EQ(CatOn(2)->id, 4);
}

TEST_F(DeckChangeTest, TheBoardsCatsOfTheOldCardTurnNowAndAppearOnceTheScreenCloses) {
    MyInfo info = FullDeck();
    Put(info, 2, 0, 3);
    Put(info, 15, 0, 5);
    Open(info);
    CatChangePanel& change = OpenChange(1);
    Tap(*change.useCats[0]);
    EXPECT_EQ(game->myInfo.selectCats[0], 1);
    EXPECT_EQ(CatOn(2)->id, 1);
    EXPECT_EQ(CatOn(15)->id, 1);
    // A turned cat changes its card but keeps its grade and slot, in the record as well.
    EXPECT_EQ(CatOn(15)->Grade(), 5);
    EXPECT_EQ(game->myInfo.slotDatas[15], SlotData(15, 1, 1, 5));
    Wait(0.5);
    // While the collection still covers the board the cat stands at rest: full size and not held
    // back from merging.
    EXPECT_FLOAT_EQ(CatOn(15)->localScale.x, 1);
    EXPECT_FALSE(CatOn(15)->isUnion);
    Screen().xBtnClick();
    Frames(1);
    // The appearance plays now, and nothing merges the cat meanwhile.
    EXPECT_GT(CatOn(15)->localScale.x, 1.2f);
    EXPECT_TRUE(CatOn(15)->isUnion);
    Wait(0.3);
    EXPECT_FLOAT_EQ(CatOn(15)->localScale.x, 1);
    EXPECT_FALSE(CatOn(15)->isUnion);
}

TEST_F(DeckChangeTest, AGreyPositionIgnoresTheTap) {
    Open(FullDeck());
    CatChangePanel& change = OpenChange(1);
    // Position 2 holds card 8, of another element than card 1, so the tap must leave both the
    // panel and the deck alone.
    Tap(*change.useCats[2]);
    EXPECT_TRUE(change.Shown());
    EXPECT_EQ(game->myInfo.selectCats, (std::vector<int>{0, 4, 8, 12}));
}

TEST_F(DeckChangeTest, ADeckOfFewerThanFourOffersItsPositionsButNeverGrows) {
    MyInfo info = Saved();
    info.selectCats = {0};
    info.cardDatas[1].curCnt = 1;
    Open(info);
    CardDescPanel& panel = OpenCard(1);
    // Opening offers the use button; the deck-change panel shows the one position.
    ASSERT_TRUE(panel.useBtn->Shown());
    Tap(*panel.useBtn);
    Wait(0.4);
    CatChangePanel& change = *panel.catChangePanel;
    EXPECT_EQ(Offered(change), (std::vector<bool>{true, false, false, false}));
    // A position beyond the end of the deck has no cat to show, so its picture is hidden.
    EXPECT_FALSE(change.useCats[1]->image->Shown());
    change.Close();
    Wait(0.5);
    EXPECT_FALSE(panel.useBtn->Shown());
    EXPECT_EQ(game->myInfo.selectCats, std::vector<int>{0});
}

}  // namespace
}  // namespace ww
