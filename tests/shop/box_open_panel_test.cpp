/*
 * Runs the box-opening screen inside the fixture's game on seeded draws and compares what the
 * card, tiles and counters show with what the player's record holds. A test makes a box pending
 * and calls CheckBox, or shows one directly, then taps it, steps through the reveal card and ends
 * on the summary. Items reach the record whether they are revealed, skipped or cut short by
 * closing. Closing also lets the next pending box open, and held pop-ups appear only after the
 * last one. Loops share one game, so each round closes its box before the next seed.
 */
#include "shop/box_open_panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "collection/card_art.h"
#include "core/save_file.h"
#include "collection/new_cat_panel.h"
#include "platform/image.h"
#include "ui/tutorial_panel.h"
#include "shop/support/box_fixture.h"

namespace ww {
namespace {

class BoxOpenPanelTest : public BoxFixture, public ::testing::Test {};

// The name a cat's card shows in these tests, such as "English:cat5" for card 5. The prefix is 11
// characters long, which is why the tests below cut names with substr(11) to get the card number.
std::string NameOfCat(int card) { return "English:cat" + std::to_string(card); }

TEST_F(BoxOpenPanelTest, LegendBoxGivesANormalRareEpicAndLegendCatThenRandomItems) {
    std::set<size_t> sizes;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeding right before the box is opened ties each round's contents to its seed, so a
        // failure can be repeated.
        engine.random.Seed(seed);
        game->myInfo.legendBoxCnt = 1;
        game->CheckBox();
        // The box springs open first; the tests wait this out before they look at it or tap it.
        Seconds(0.4f);
        ASSERT_TRUE(panel.Shown());
        EXPECT_EQ(panel.boxBtn->picture, "Sprite/box_legend");
        const std::vector<std::string> items = OpenToTheEnd();
        sizes.insert(items.size());
        // Must stop the test on failure, because the loop below indexes the first four items.
        ASSERT_GE(items.size(), 6u);
        EXPECT_LE(items.size(), 9u);
        for (int rarity = 0; rarity < 4; ++rarity) {
            const std::string& name = items[static_cast<size_t>(rarity)];
            // Also fatal: std::stoi would throw on a name that has no card number after the
            // prefix.
            ASSERT_EQ(name.rfind("English:cat", 0), 0u) << name;
            // A card number is 4 * element + rarity, so "English:cat14" gives 14 % 4 = 2, an epic
            // cat, and belongs at index 2.
            EXPECT_EQ(std::stoi(name.substr(11)) % 4, rarity) << name;
        }
        EXPECT_EQ(game->myInfo.legendBoxCnt, 0);
        // Equal items share one tile.
        EXPECT_EQ(ShownTiles(),
                  static_cast<int>(std::set<std::string>(items.begin(), items.end()).size()));
        // curcnt reaching maxcnt means that no item of the opened box is still waiting to be
        // granted.
        EXPECT_GE(game->myInfo.openItem.curcnt, game->myInfo.openItem.maxcnt);
        Tap(*panel.endBtn);
        Frames(2);
        EXPECT_FALSE(panel.Shown());
    }
    // Six to nine items allow four sizes; twelve seeds have to produce at least three of them.
    EXPECT_GE(sizes.size(), 3u);  // the box sizes vary
}

TEST_F(BoxOpenPanelTest, TheFreeBoxHoldsThreeToSixItemsTheFirstANormalCat) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        engine.random.Seed(seed);
        // Kind 0 is shown directly, without a pending counter and without CheckBox.
        ShowBox(0);
        EXPECT_EQ(panel.boxBtn->picture, "Sprite/box_normal");
        const std::vector<std::string> items = OpenToTheEnd();
        EXPECT_GE(items.size(), 3u);
        EXPECT_LE(items.size(), 6u);
        EXPECT_EQ(items[0].rfind("English:cat", 0), 0u);
        EXPECT_EQ(std::stoi(items[0].substr(11)) % 4, 0);
        EXPECT_EQ(game->myInfo.goldBoxCnt + game->myInfo.bossBoxCnt, 0);
        Tap(*panel.endBtn);
        Frames(2);
    }
}

TEST_F(BoxOpenPanelTest, ABossBoxLowersItsCounterAndOpensAsANormalOrGoldBox) {
    std::set<int> kinds;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        engine.random.Seed(seed);
        // Two pending boxes make a single decrement visible: one tap has to leave exactly one.
        game->myInfo.bossBoxCnt = 2;
        game->CheckBox();
        Seconds(0.4f);
        EXPECT_EQ(panel.boxid, 4);
        TapBox();
        EXPECT_EQ(game->myInfo.bossBoxCnt, 1);
        // boxid names the pending kind, here 4, while type is read after the tap and tells which
        // kind the boss box turned into. One opening shows only one outcome, so they are collected
        // over all seeds.
        kinds.insert(panel.type);
        panel.Hide();  // the back key's way out; what is left is granted at once
        Frames(1);
    }
    // Set equality checks both ways: normal (0) and gold (1) each turn up, and no other kind does.
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
}

TEST_F(BoxOpenPanelTest, PendingKindsOpenOneAtATimeEachWithItsOwnBox) {
    game->myInfo.goldBoxCnt = 1;
    game->myInfo.diaBoxCnt = 1;
    game->myInfo.lastBossBoxCnt = 1;
    game->CheckBox();
    Seconds(0.4f);
    struct Step {
        int boxid;
        const char* picture;
    };
    // The expected order is gold, diamond, last boss box; each has its own picture and its own
    // counter.
    for (const Step& step : {Step{1, "Sprite/box_gold"}, Step{2, "Sprite/box_diamond"},
                             Step{5, "Sprite/box_boss"}}) {
        ASSERT_TRUE(panel.Shown());
        EXPECT_EQ(panel.boxid, step.boxid);
        EXPECT_EQ(panel.boxBtn->picture, step.picture);
        // Points into the live record, so the same pointer reads 1 before the opening and 0 after
        // it.
        const int* counter = BoxOpenPanel::Counter(game->myInfo, step.boxid);
        EXPECT_EQ(*counter, 1);
        OpenToTheEnd();
        EXPECT_EQ(*counter, 0);
        Tap(*panel.endBtn);
        Seconds(0.4f);  // the next kind opens on the next frame and springs open
    }
    EXPECT_FALSE(panel.Shown());
    EXPECT_TRUE(game->panels.Empty());
}

TEST_F(BoxOpenPanelTest, TheRebirthsLegendBoxesOpenOneAfterAnother) {
    // With this flag set, the legend boxes go ahead of the gold box and closing the last of them
    // completes the rebirth.
    game->myInfo.isRebirth = 1;
    game->myInfo.legendBoxCnt = 2;
    game->myInfo.goldBoxCnt = 1;  // waits until the rebirth's boxes are done
    game->CheckBox();
    Seconds(0.4f);
    // left is the count expected after each opening: 1 after the first box, 0 after the second.
    for (int left = 1; left >= 0; --left) {
        ASSERT_TRUE(panel.Shown());
        EXPECT_EQ(panel.boxid, 3);
        OpenToTheEnd();
        EXPECT_EQ(game->myInfo.legendBoxCnt, left);
        Tap(*panel.endBtn);
        Seconds(0.4f);
    }
    EXPECT_FALSE(panel.Shown());
    // The gold box was neither opened nor lost: it is still pending when the rebirth takes over.
    EXPECT_EQ(game->myInfo.goldBoxCnt, 1);
    // The last of them hands over to the rebirth itself.
    EXPECT_EQ(game->myInfo.isRebirth, 0);
    EXPECT_EQ(game->myInfo.rebirthCnt, 1);
}

TEST_F(BoxOpenPanelTest, ACardNewToThePlayerCountsOnItsPageOnce) {
    ShowBox(0);
    TapBox();
    CardData& rare = game->myInfo.cardDatas[5];  // poison, rare: not owned at the start
    ASSERT_EQ(rare.curCnt, 0);
    // The whole vector is copied so that the comparison at the end also catches a count added to a
    // wrong page.
    const std::vector<int> newBefore = game->myInfo.newCnt;
    // Calling GetItem directly puts a chosen item on the reveal card of the opened box, in place
    // of a drawn one.
    panel.GetItem("5", 2);
    EXPECT_EQ(Shown(), NameOfCat(5));
    EXPECT_EQ(panel.itemResult->countText->text, "X2");
    EXPECT_TRUE(panel.itemResult->newObj->Shown());
    EXPECT_TRUE(panel.itemResult->rarityText->Shown());
    // Rarity names start at upgrade entry 29, so rarity 1 reads entry 30.
    EXPECT_EQ(panel.itemResult->rarityText->text, "English:upgrade30");
    EXPECT_EQ(panel.itemResult->rarityText->color, kRarityColors[1]);
    EXPECT_TRUE(panel.itemResult->lightImage->ShownInHierarchy());
    EXPECT_EQ(panel.itemResult->lightImage->picture, panel.itemlightSprites[1]);
    // The card is owned by now, so the second grant drops the "new" mark but still adds its
    // copies: 2 + 2 = 4.
    panel.GetItem("5", 2);
    EXPECT_FALSE(panel.itemResult->newObj->Shown());
    EXPECT_EQ(rare.curCnt, 4);
    std::vector<int> expected = newBefore;
    // Card 5 is of element 5 / 4 = 1 and its page has index 2. It goes up by one although the card
    // was granted twice.
    ++expected[2];  // the poison page
    EXPECT_EQ(game->myInfo.newCnt, expected);
}

TEST_F(BoxOpenPanelTest, CurrenciesAreSavedAtOnceAndShowOnTheCounters) {
    ShowBox(0);
    TapBox();
    // Read after the box was tapped, so anything the opening itself gave is already part of the
    // starting amount.
    const int stars = game->myInfo.star;
    panel.GetItem("star", 300);
    EXPECT_EQ(Shown(), "English:shop1");
    EXPECT_EQ(panel.itemResult->countText->text, "X300");
    EXPECT_EQ(panel.itemImage->picture, "Sprite/star");
    EXPECT_FALSE(panel.itemResult->rarityText->Shown());
    EXPECT_EQ(game->home.starText->text, std::to_string(stars + 300));
    // The test never asks for a save; finding the new amount on disk shows that GetItem had it
    // written.
    std::ifstream file(data / kSaveFileName);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    const DecodeResult saved = DecodeSaveText(text);
    ASSERT_TRUE(saved.record);
    EXPECT_EQ(saved.record->star, stars + 300);
}

TEST_F(BoxOpenPanelTest, TheBackKeyMidOpeningGrantsWhatIsLeft) {
    engine.random.Seed(5);
    game->myInfo.legendBoxCnt = 1;
    game->CheckBox();
    Seconds(0.4f);
    TapBox();
    TapNext();
    TapNext();
    // The tap on the box showed item 0 and two OKs showed items 1 and 2, so this third OK brings
    // item 3, the legend cat.
    Tap(*panel.nextBtn);  // the legend card is behind its cover now
    engine.input.Back();
    Seconds(0.6f);
    EXPECT_FALSE(panel.Shown());
    EXPECT_GE(game->myInfo.openItem.curcnt, game->myInfo.openItem.maxcnt);
    EXPECT_TRUE(game->panels.Empty());
    // A screen closed halfway must not leave the game paused.
    EXPECT_FALSE(game->panels.Paused());
    // Adds up the copies of one rarity over the first four elements; for rarity 3 these are cards
    // 3, 7, 11 and 15.
    const auto owned = [&](int rarity) {
        int copies = 0;
        for (int e = 0; e < 4; ++e) copies += game->myInfo.cardDatas[4 * e + rarity].curCnt;
        return copies;
    };
    EXPECT_GE(owned(3), 1);  // the legend card came with the rest
}

TEST_F(BoxOpenPanelTest, TheCloseActionRunsOnceWhenTheScreenCloses) {
    int runs = 0;
    ShowBox(0);
    panel.closeAction = [&] { ++runs; };
    OpenToTheEnd();
    // Reaching the summary is not closing: the action has to wait for the button.
    EXPECT_EQ(runs, 0);
    Tap(*panel.xBtn);
    Frames(2);
    EXPECT_EQ(runs, 1);
    // No action is set for this second box, so a count that stays at 1 shows the first action was
    // dropped after it ran.
    ShowBox(0);
    panel.Hide();
    EXPECT_EQ(runs, 1);
}


// What a tile or the reveal card says: its name and the number after "X".
std::pair<std::string, int> NameAndCount(const ItemResultPanel& card) {
    return {card.nameText->text, std::stoi(card.countText->text.substr(1))};
}

TEST_F(BoxOpenPanelTest, TheSummaryShowsEachItemOnceWithAllItsCopiesInEvenCentredRows) {
    int combined = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine.random.Seed(seed);
        game->myInfo.legendBoxCnt = 1;
        game->CheckBox();
        Seconds(0.4f);
        TapBox();
        std::map<std::string, int> revealed;  // name: copies or amount over every reveal
        int reveals = 0;
        // The tap on the box already put the first item on the card, so each pass reads before it
        // moves on. The OK after the last item brings the summary and ends the loop.
        for (;;) {
            const auto [name, count] = NameAndCount(*panel.itemResult);
            revealed[name] += count;
            ++reveals;
            TapNext();
            if (SummaryShown()) break;
        }
        // Counts the reveals that were merged into an earlier tile: 7 reveals of 5 different names
        // add 2.
        combined += reveals - static_cast<int>(revealed.size());
        std::map<std::string, int> tiles;
        // Tiles count as one row only if their heights are exactly equal, since the float itself
        // is the key.
        std::map<float, std::vector<float>> rows;  // by height, the tiles' x
        for (const ItemResultPanel* tile : panel.resultList) {
            // The list also holds tiles this box does not use; they stay hidden and must not be
            // counted.
            if (!tile->Shown()) continue;
            const auto [name, count] = NameAndCount(*tile);
            // emplace reports false for a name already present, which would mean equal items were
            // not merged.
            EXPECT_TRUE(tiles.emplace(name, count).second) << name << " on two tiles";
            rows[tile->localPosition.y].push_back(tile->localPosition.x);
        }
        EXPECT_EQ(tiles, revealed);
        // Rows of three but the last; each row and the block centred.
        const int shown = static_cast<int>(tiles.size());
        // Division rounded up: 7 tiles give (7 + 2) / 3 = 3 rows.
        ASSERT_EQ(rows.size(), static_cast<size_t>((shown + 2) / 3));
        float heights = 0;
        size_t row = 0;
        // The map sorts by rising height, so walking it backwards goes from the top row down and
        // meets the partly filled row last.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it, ++row) {
            const bool last = row + 1 == rows.size();
            // The last row takes the remainder: with 7 tiles in 3 rows it holds 7 - 3 * 2 = 1.
            EXPECT_EQ(it->second.size(), last ? static_cast<size_t>(shown - 3 * static_cast<int>(row)) : 3u);
            float sum = 0;
            for (float x : it->second) sum += x;
            // Positions that cancel out around x = 0 mean the row is centred, whether it has one,
            // two or three tiles.
            EXPECT_NEAR(sum, 0, 0.01f);
            heights += it->first;
        }
        // The mean of the row heights is the middle of the block, which stays at 30 for any number
        // of rows.
        EXPECT_NEAR(heights / static_cast<float>(rows.size()), 30, 0.01f);
        Tap(*panel.endBtn);
        Seconds(0.4f);
    }
    // Without at least one merge over the twenty seeds, the checks on combined tiles would have
    // proved nothing.
    EXPECT_GT(combined, 0);  // some boxes did hold equal items
}

TEST_F(BoxOpenPanelTest, TheClosedBoxAsksToBeTappedAndSkipRevealsTheRestAtOnce) {
    engine.random.Seed(4);
    game->myInfo.legendBoxCnt = 1;
    game->CheckBox();
    Seconds(0.4f);
    EXPECT_TRUE(panel.tapText->ShownInHierarchy());
    EXPECT_EQ(panel.tapText->text, "English:shop35");
    const float before = panel.tapText->localScale.x;
    Seconds(0.35f);
    EXPECT_GT(panel.tapText->localScale.x, before);  // it breathes
    // Skip is offered only once the box is open; before that there is nothing to reveal.
    EXPECT_FALSE(panel.skipBtn->ShownInHierarchy());
    TapBox();
    EXPECT_FALSE(panel.tapText->ShownInHierarchy());
    ASSERT_TRUE(panel.skipBtn->ShownInHierarchy());
    TapNext();
    Tap(*panel.skipBtn);
    Frames(2);
    EXPECT_TRUE(SummaryShown());
    EXPECT_FALSE(panel.skipBtn->ShownInHierarchy());
    EXPECT_GE(game->myInfo.openItem.curcnt, game->myInfo.openItem.maxcnt);
    int legends = 0;
    for (int e = 0; e < 4; ++e) legends += game->myInfo.cardDatas[4 * e + 3].curCnt;
    EXPECT_GE(legends, 1);  // the legend draw comes with the rest, on its tile
    // The first four items are cats of four different rarities, so they can never share a tile.
    EXPECT_GE(ShownTiles(), 4);
    Seconds(0.6f);  // OK wakes half a second after the summary
    Tap(*panel.endBtn);
    Seconds(0.4f);
    EXPECT_FALSE(panel.Shown());
}

// A new cat, a hint or a lost stage's gift that comes while a box is being opened waits for
// the box screen to close, and for every box pending after it.
TEST_F(BoxOpenPanelTest, PopUpsAskedForDuringAnOpeningWaitUntilTheLastBoxHasClosed) {
    // Of the two pending kinds the gold box opens first, which leaves the boss box to prove that
    // pop-ups are held across a change of box.
    game->myInfo.goldBoxCnt = 1;
    game->myInfo.bossBoxCnt = 1;
    game->CheckBox();
    Seconds(0.4f);
    ASSERT_TRUE(panel.Shown());
    TapBox();
    // Stage 6 brings a wind cat into the deck, stage 7 its hint: both start under the box.
    for (int stage : {6, 7}) {
        game->myInfo.stage = stage;
        game->RestartStageLoop();
        Frames(1);
    }
    Seconds(0.5f);
    EXPECT_FALSE(game->collection.newCatPanel->Shown());
    EXPECT_FALSE(game->tutorial.tutorialPanel->Shown());
    // The hint has started and is recorded as such, although its panel is still held back.
    EXPECT_EQ(game->myInfo.firstTutorial[1], 1);
    panel.Hide();
    Seconds(0.4f);
    ASSERT_TRUE(panel.Shown());  // the boss box comes next: still held
    EXPECT_EQ(panel.boxid, 4);
    EXPECT_FALSE(game->collection.newCatPanel->Shown());
    OpenToTheEnd();
    Tap(*panel.endBtn);
    Seconds(0.6f);
    EXPECT_FALSE(panel.Shown());
    EXPECT_TRUE(game->collection.newCatPanel->Shown());
    EXPECT_TRUE(game->tutorial.tutorialPanel->Shown());
    // Both pop-ups were released and none is left to appear a second time.
    EXPECT_TRUE(game->shop.heldPopups.Empty());
}

TEST_F(BoxOpenPanelTest, PopUpsShowAtOnceWhenNoBoxIsOpen) {
    // With no box on screen the action runs without waiting for a screen to close, and nothing
    // stays in the held list.
    game->ShowAfterBoxes([this] { game->collection.newCatPanel->SetInfo(12); });
    Frames(1);
    EXPECT_TRUE(game->collection.newCatPanel->Shown());
    EXPECT_TRUE(game->shop.heldPopups.Empty());
}

}  // namespace
}  // namespace ww
