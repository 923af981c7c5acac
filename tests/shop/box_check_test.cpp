// Finishing openings without the screen: the draws a quit left behind, and the odds of many
// openings made that way.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "core/record_bounds.h"
#include "shop/box_contents.h"
#include "shop/support/box_fixture.h"

namespace ww {
namespace {

// Checks draws by comparing the player's record before and after CheckItem, so the box screen is
// not needed to see what was given.
class BoxCheckTest : public BoxFixture, public ::testing::Test {
protected:
    // Makes draw `index` of content kind `kind` through CheckItem and tells what it gave.
    ItemType DrawOnce(int kind, int index, int& amount) {
        const MyInfo before = game->myInfo;
        // Progress stands one short of its end, so CheckItem has exactly one draw left to make.
        game->myInfo.openItem = {kind, index, index + 1};
        game->CheckItem();
        const MyInfo& after = game->myInfo;
        // The assignment inside the condition leaves the gain in `amount` for the caller; the
        // first balance that grew decides the outcome.
        if ((amount = after.cash - before.cash) > 0) return ItemType::cash;
        if ((amount = after.star - before.star) > 0) return ItemType::star;
        if ((amount = after.diamond - before.diamond) > 0) return ItemType::dia;
        for (size_t card = 0; card < after.cardDatas.size(); ++card) {
            amount = after.cardDatas[card].curCnt - before.cardDatas[card].curCnt;
            if (amount == 0) continue;
            lastCard = static_cast<int>(card);
            // Cards from 24 on are items. Below that come cats in groups of four per element, with
            // the rarity given by the remainder: card 6 belongs to element 1 and is 6 % 4 = 2
            // steps above normal.
            return card >= 24 ? ItemType::item
                              : static_cast<ItemType>(static_cast<int>(ItemType::normal) +
                                                      static_cast<int>(card % 4));
        }
        // Reports the failure and still has to return something, so the caller counts this draw as
        // cash with an amount of 0.
        ADD_FAILURE() << "draw " << index << " of kind " << kind << " gave nothing";
        return ItemType::cash;
    }

    int lastCard = -1;
};

TEST_F(BoxCheckTest, OpeningsKeepTheOddsAndAmountsOfTheirKind) {
    struct Case {
        int kind;
        std::map<ItemType, double> shares;
        std::map<ItemType, std::set<int>> amounts;  // besides cats, whose copies are settings
    };
    // Cash prizes scale with this value: the 70 expected from kind 0 is 10 times 7, and the 350
    // from kind 3 is 50 times 7.
    game->myInfo.makeCash = 7;
    game->saving.path.clear();  // thousands of currency draws need not each reach the disk
    const std::vector<Case> cases{
        {0,
         {{ItemType::normal, .25}, {ItemType::rare, .15}, {ItemType::item, .30},
          {ItemType::cash, .10}, {ItemType::star, .10}, {ItemType::dia, .10}},
         {{ItemType::item, {1, 2}}, {ItemType::cash, {70}}, {ItemType::star, {200, 300, 400}},
          {ItemType::dia, {5}}}},
        {3,
         {{ItemType::normal, .20}, {ItemType::rare, .17}, {ItemType::epic, .028},
          {ItemType::legend, .002}, {ItemType::item, .30}, {ItemType::cash, .10},
          {ItemType::star, .10}, {ItemType::dia, .10}},
         {{ItemType::item, {4, 5, 6, 7, 8}}, {ItemType::cash, {350}},
          {ItemType::star, {600, 700, 800, 900, 1000, 1100, 1200}},
          {ItemType::dia, {40, 60, 80}}}},
    };
    constexpr int kDraws = 10000;
    for (const Case& c : cases) {
        std::map<ItemType, int> seen;
        std::map<ItemType, std::set<int>> amounts;
        for (int i = 0; i < kDraws; ++i) {
            // A fixed seed for each draw makes the result the same on every run, so the test
            // cannot fail by chance now and then.
            engine.random.Seed(static_cast<std::uint64_t>(1000 * c.kind + i));
            int amount = 0;
            // Uses the last index a box can have, to stay clear of the fixed draws that a box may
            // start with.
            const ItemType outcome = DrawOnce(c.kind, kMostBoxDraws - 1, amount);
            ++seen[outcome];
            if (c.amounts.contains(outcome)) amounts[outcome].insert(amount);
        }
        for (const auto& [outcome, share] : c.shares)
            EXPECT_NEAR(seen[outcome] / double{kDraws}, share, 0.02)
                << "kind " << c.kind << " outcome " << static_cast<int>(outcome);
        // The loop above looks just at the listed outcomes. This one catches an epic from kind 0,
        // where none may appear.
        EXPECT_EQ(seen[ItemType::epic] > 0, c.shares.contains(ItemType::epic));
        // Compares whole sets, so each listed amount has to turn up at least once and no other
        // may.
        EXPECT_EQ(amounts, c.amounts) << "kind " << c.kind;
    }
}

TEST_F(BoxCheckTest, OnlyUnlockedElementsAreDrawn) {
    game->saving.path.clear();
    for (int unlocked : {4, 6}) {
        game->myInfo.unlockedTypeCnt = unlocked;
        std::set<int> elements;
        // 150 boxes of 8 draws give each unlocked element ample chance to appear, as the exact
        // comparison below requires.
        for (int box = 0; box < 150; ++box) {
            game->myInfo.openItem = {3, 0, 8};  // a whole legend box, fixed draws included
            const MyInfo before = game->myInfo;
            game->CheckItem();
            for (int card = 0; card < 24; ++card)
                if (game->myInfo.cardDatas[card].curCnt != before.cardDatas[card].curCnt)
                    elements.insert(card / 4);
        }
        std::set<int> expected;
        for (int e = 0; e < unlocked; ++e) expected.insert(e);
        // Equality catches both faults: a locked element that was drawn and an unlocked one that
        // never came up.
        EXPECT_EQ(elements, expected) << unlocked << " elements unlocked";
    }
}

// Six items, the game ends after the third: the next start makes the other three draws
// without showing the screen.
TEST_F(BoxCheckTest, AnOpeningCutShortByAQuitFinishesAtTheNextStart) {
    // The number of items depends on the seed, so seeds are tried until a box has a count of 5,
    // which means six items. The loop has no other end.
    for (std::uint64_t seed = 1;; ++seed) {
        engine.random.Seed(seed);
        ShowBox(0);
        TapBox();
        if (panel.cnt == 5) break;
        // Puts the rejected box away and lets a frame pass before the next one is shown.
        panel.Hide();
        Frames(1);
    }
    TapNext();
    TapNext();
    // Progress counts from 0, so 2 stands for the third item and 5 for the sixth, leaving three
    // draws to make.
    EXPECT_EQ(game->myInfo.openItem.curcnt, 2);
    EXPECT_EQ(game->myInfo.openItem.maxcnt, 5);
    Restart();
    EXPECT_EQ(game->myInfo.openItem.curcnt, 5);
    EXPECT_FALSE(game->shop.boxOpenPanel->Shown());
    Restart();  // a finished opening makes no more draws
    EXPECT_EQ(game->myInfo.openItem.curcnt, 5);
}

TEST_F(BoxCheckTest, ATamperedOpeningMakesNoMoreDrawsThanABox) {
    const MyInfo before = game->myInfo;
    // Neither 9 nor -1 is a kind of box, so these openings must leave the player's record
    // untouched.
    for (const OpenItem& progress : {OpenItem{9, 0, 5}, OpenItem{-1, 0, 5}}) {
        game->myInfo.openItem = progress;
        game->CheckItem();
    }
    // The test itself changed the progress, so it is put back before the whole records are
    // compared.
    game->myInfo.openItem = before.openItem;
    EXPECT_EQ(game->myInfo, before);
    // The range asks for over a billion draws. The cap stops it after kMostBoxDraws, so progress
    // ends that far above -50.
    game->myInfo.openItem = {0, -50, 1'000'000'000};
    game->CheckItem();
    EXPECT_EQ(game->myInfo.openItem.curcnt, -50 + kMostBoxDraws);
}

TEST(BoxSettingsTest, CopyCountsComeFromTheConfigAndOddEntriesGrantOne) {
    // Declared first and so destroyed last, after the engine and scene that use files in the
    // folder.
    TempFolder data;
    std::filesystem::create_directories(data / "assets" / "config");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the engine and scene start.
    std::ofstream(data / "assets" / "config" / "boxes.json")
        << R"({"catCopies": {"normalCnt": [2, 0, "x"], "goldCnt": [4, 3, 2], )"
        << R"("diaCnt": [500, 3, 4294967298], "legendCnt": {"a": 1}}})";
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio, data / "assets"};
    GameScene scene{engine};
    scene.Open();
    const BoxOpenPanel& panel = *scene.Manager()->shop.boxOpenPanel;
    // Bad entries are replaced one by one: 0 and "x" become 1 while the valid 2 beside them stays.
    EXPECT_EQ(panel.normalCnt, (std::array<int, 3>{2, 1, 1}));
    EXPECT_EQ(panel.goldCnt, (std::array<int, 3>{4, 3, 2}));
    // 4294967298 is 2^32 + 2 and would turn into a believable 2 if cut to 32 bits; it has to count
    // as invalid, as 500 does.
    EXPECT_EQ(panel.diaCnt, (std::array<int, 3>{1, 3, 1}));
    // An object where a list belongs gives the fallback of 1 in all three places.
    EXPECT_EQ(panel.legendCnt, (std::array<int, 3>{1, 1, 1}));
}

}  // namespace
}  // namespace ww
