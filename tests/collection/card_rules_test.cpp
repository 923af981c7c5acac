/*
 * Checks the arithmetic behind cards without a running game: star and diamond prices, what a level
 * changes, what copies sell for, and when a card is owned or can level. Cases begin from the
 * starting record with some values overwritten. Prices are worked out from a card, while
 * ApplyLevel can also change the record that holds the card, so its tests keep one MyInfo for
 * both.
 */
#include "collection/card_rules.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

// A card of the starting table at `level` with `copies`.
CardData Card(int id, int level, int copies = 0) {
    CardData card = StartingRecord().cardDatas[id];
    card.level = level;
    card.curCnt = copies;
    return card;
}

TEST(CardCostTest, StarsForTheNextLevelRiseUntilTheyLevelOff) {
    // The normal cards fit 75 + 5 * level, up to 150 at level 15. Card 24 moves in steps of ten
    // levels, 100 + 60 * (level / 10): 100 at 9, 160 at 10 and 640 at 99, which level 100 keeps
    // instead of rising to 700.
    const struct {
        int id, level, stars;
    } cases[] = {
        {0, 1, 80},   {0, 14, 145},  {0, 15, 150},  {0, 40, 150},  // normal
        {1, 10, 210}, {1, 11, 220},                                // rare
        {2, 8, 305},  {2, 9, 320},                                 // epic
        {3, 5, 380},  {3, 6, 400},   {23, 50, 400},                // legend
        {24, 9, 100}, {24, 10, 160}, {24, 99, 640}, {24, 100, 640}, {24, 400, 640},
        {25, 1, 200}, {25, 6, 700},  {26, 1, 200},  {27, 19, 1100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StarCost(Card(c.id, c.level)), c.stars) << c.id << " L" << c.level;
}

TEST(CardCostTest, EachMissingCopyHasItsDiamondPrice) {
    // Card 24 takes ten-level steps here too: 10 + 18 * (level / 10) gives 10 at 9, 28 at 10 and
    // 172 at 99, again kept at 100.
    const struct {
        int id, level, diamonds;
    } cases[] = {
        {0, 1, 10},    {5, 1, 40},     {10, 7, 80}, {15, 3, 400}, {24, 9, 10},  {24, 10, 28},
        {24, 99, 172}, {24, 100, 172}, {25, 1, 30}, {26, 5, 30},  {27, 19, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiamondsPerCopy(Card(c.id, c.level)), c.diamonds) << c.id << " L" << c.level;
}

TEST(CardCostTest, DiamondsBuyWhateverStarsAndCopiesAreMissing) {
    // Each full ten missing stars cost a diamond, so a single missing star adds nothing. Card 3
    // with nothing in hand pays 320 / 10 = 32 plus 400 for its one copy, 432.
    const struct {
        int id, level, copies, stars;
        LevelCost cost;
    } cases[] = {
        // 55 stars short (5 diamonds, the rest dropped) and 3 of 5 copies (30 diamonds).
        {0, 15, 2, 95, {150, 55, 3, 35}}, {0, 15, 7, 500, {150, 0, 0, 0}},
        {0, 15, 5, 149, {150, 1, 0, 0}},  {24, 10, 0, 1000, {160, 0, 3, 84}},
        {3, 2, 0, 0, {320, 320, 1, 432}},
    };
    for (const auto& c : cases) {
        const LevelCost cost = CostOf(Card(c.id, c.level, c.copies), c.stars);
        EXPECT_EQ(cost.starCost, c.cost.starCost) << c.id;
        EXPECT_EQ(cost.starX, c.cost.starX) << c.id;
        EXPECT_EQ(cost.cardX, c.cost.cardX) << c.id;
        EXPECT_EQ(cost.diaCost, c.cost.diaCost) << c.id;
    }
}

TEST(CardCostTest, ATamperedCountKeepsThePriceInsideInt) {
    CardData card = Card(15, 1);
    card.maxCnt = 2000000000;
    // Two billion missing copies at 400 diamonds each would come to 800 billion, so the price is
    // held at the largest int.
    EXPECT_EQ(CostOf(card, 0).diaCost, 2147483647);
}

class CardLevelTest : public ::testing::Test {
protected:
    CardData& Level(int id, int from) {
        CardData& card = info.cardDatas[id];
        // ApplyLevel makes the step from this level to the next. Only the level is set here, so
        // the card's other values are still those of the record.
        card.level = from;
        ApplyLevel(info, card);
        return card;
    }
    MyInfo info = StartingRecord();
};

TEST_F(CardLevelTest, TheSlotCardNeedsOneMoreCopyUpToLevelFiveThenTwoMore) {
    const struct {
        int from, maxCntBefore, maxCntAfter;
    } cases[] = {{1, 2, 3}, {4, 5, 6}, {5, 6, 8}, {6, 8, 8}};  // level 7 is its highest
    for (const auto& c : cases) {
        info.cardDatas[kMakeSlotCard].maxCnt = c.maxCntBefore;
        // The record carries over from case to case, so the slots are counted from their value
        // before each step.
        const int slots = info.makeSlotCnt;
        EXPECT_EQ(Level(kMakeSlotCard, c.from).maxCnt, c.maxCntAfter) << "from " << c.from;
        EXPECT_EQ(info.makeSlotCnt, slots + 1);
    }
}

TEST_F(CardLevelTest, TheSummonCardRaisesTheSummonGradeAndKeepsNeedingThreeCopies) {
    const CardData& card = Level(kSummonGradeCard, 1);
    EXPECT_EQ(card.level, 2);
    EXPECT_EQ(card.maxCnt, 3);
    EXPECT_EQ(info.makeGrade, 2);
}

TEST_F(CardLevelTest, TheChanceCardsSetTheirChanceFromTheirLevel) {
    info.makePercent = 0;
    Level(kSummonChanceCard, 1);
    EXPECT_EQ(info.makePercent, 14);
    EXPECT_EQ(info.cardDatas[kSummonChanceCard].maxCnt, 3);
    // Reaching the highest level needs no more copies.
    const int before = info.cardDatas[kMergeChanceCard].maxCnt;
    EXPECT_EQ(Level(kMergeChanceCard, 19).maxCnt, before);
    EXPECT_EQ(info.unionPercent, 50);
}

TEST_F(CardLevelTest, CatsGainDamageEveryLevelAndSkillsUpToLevelTwentyNine) {
    const struct {
        int id, from, damage;
        float skill1, skill2;
    } cases[] = {
        {0, 1, 24, 1.51f, 0},                             // fire: splash grows
        {2, 28, 310, 2.33f, 0.31f},                       // the step to 29 still adds
        {2, 29, 320, 2.3f, 0.3f},                         // the step to 30 adds no skill
        {16, 10, 74, 3, 0},                               // electric: one more chain target at 11
        {16, 11, 79, 2, 0},         {16, 30, 174, 3, 0},  // ... and at 31, past the skill levels
        {20, 1, 29, 72, 0},                               // dark
    };
    for (const auto& c : cases) {
        // Damage is worked out from the level, while a skill value is the stored one plus at most
        // one step: card 2 has 310 at level 29 and 320 at 30, but its 2.33 is just 2.3 + 0.03. A
        // fresh record keeps those steps from piling up between cases.
        info = StartingRecord();
        const CardData& card = Level(c.id, c.from);
        EXPECT_EQ(card.damage, c.damage) << c.id << " from " << c.from;
        EXPECT_FLOAT_EQ(card.skillvalue1, c.skill1) << c.id << " from " << c.from;
        EXPECT_FLOAT_EQ(card.skillvalue2, c.skill2) << c.id << " from " << c.from;
        EXPECT_EQ(card.maxCnt, StartingRecord().cardDatas[c.id].maxCnt);
    }
}

TEST(CardSellTest, SpareCopiesSellByRarityAndTheLastLevelOneCopyStays) {
    const struct {
        int id, level, copies, unitPrice, sellable;
        bool canSell;
    } cases[] = {
        {0, 1, 3, 10, 2, true},   {5, 2, 3, 40, 3, true},  {10, 1, 2, 80, 1, true},
        {15, 3, 1, 300, 1, true}, {0, 1, 1, 10, 0, false}, {7, 4, 0, 300, 0, false},
        {26, 1, 5, 30, 4, true},
    };
    for (const auto& c : cases) {
        const CardData card = Card(c.id, c.level, c.copies);
        EXPECT_EQ(SellUnitPrice(card), c.unitPrice) << c.id;
        EXPECT_EQ(SellableCopies(card), c.sellable) << c.id;
        EXPECT_EQ(CanSell(card), c.canSell) << c.id;
    }
}

TEST(CardOwnershipTest, ACardIsOwnedOnceItHasACopyOrALevel) {
    EXPECT_FALSE(IsOwned(Card(1, 1, 0)));
    EXPECT_TRUE(IsOwned(Card(1, 1, 1)));
    // A raised level counts as ownership by itself, since levelling can use up the last copy.
    EXPECT_TRUE(IsOwned(Card(1, 2, 0)));
    EXPECT_FALSE(CanLevel(Card(0, 1, 4)));
    EXPECT_TRUE(CanLevel(Card(0, 1, 5)));
    EXPECT_FALSE(CanLevel(Card(25, 7, 20)));  // at its highest level
}

}  // namespace
}  // namespace ww
