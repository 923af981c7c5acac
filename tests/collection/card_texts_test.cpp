/*
 * Pins down the strings that cards show by calling the number and text functions directly, without
 * starting the game. Cards come from the starting record, so a change to that data can break these
 * expectations as well as a change to the formatting. Names, labels and descriptions are compared
 * as text numbers, not as wording.
 */
#include "collection/card_texts.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

// Gives a copy taken from the starting record, so a test can change its level or skill values
// without affecting another. The id serves directly as an index and must be in range.
CardData Card(int id) { return StartingRecord().cardDatas[id]; }

TEST(CardTextsTest, NumberFormsCutDecimalsAndRoundHalvesAway) {
    // Decimals are an upper limit: trailing zeros go, so 3 stays "3" and 0.0049 at two places
    // becomes "0". The float inputs carry small errors, as in 40.000001f, that must not reach the
    // text.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.5, 2, "1.5"},      {3, 2, "3"},           {0.8551, 2, "0.86"},     {0.125f, 2, "0.13"},
        {0.095f, 3, "0.095"}, {0.0049, 2, "0"},      {12.25, 1, "12.3"},      {-1.25, 1, "-1.3"},
        {1.51f, 2, "1.51"},   {40.000001f, 1, "40"}, {1234567, 2, "1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedUpTo(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(WholeGrouped(12345.6), "12,346");
    EXPECT_EQ(WholeGrouped(999), "999");
    EXPECT_EQ(General(0.6f), "0.6");
    EXPECT_EQ(General(2.5f), "2.5");
}

TEST(CardTextsTest, WindCatsShowNineTenthsOfTheirAttackSpeed) {
    // Nine tenths of 0.95 is 0.855, and of 1.4 it is 1.26. Card 11 is no wind cat and shows its
    // full 1.1.
    EXPECT_EQ(General(ShownAttackSpeed(Card(12))), "0.855");
    EXPECT_EQ(General(ShownAttackSpeed(Card(15))), "1.26");
    EXPECT_EQ(General(ShownAttackSpeed(Card(11))), "1.1");
}

TEST(CardTextsTest, EachCatHasItsDescriptionAndSkillRows) {
    const struct {
        int id, description, label;
        const char* value;
        int secondLabel;  // -1: no second row
        const char* secondValue;
    } cases[] = {
        {0, 38, 20, "1.5", -1, ""},    {3, 39, 20, "2.7", 22, "0.6"},
        {4, 40, 21, "20", -1, ""},     {7, 41, 21, "40", 20, "2.7"},
        {8, 42, 22, "0.5", -1, ""},    {11, 43, 22, "1", 25, "40%"},
        {12, 44, 23, "0.095", -1, ""}, {14, 45, 23, "0.125", 51, "10%"},
        {17, 46, 24, "3", -1, ""},     {19, 47, 24, "5", 22, "0.8"},
        {20, 48, 26, "7%", -1, ""},    {23, 49, 26, "16%", 25, "40%"},
    };
    for (const auto& c : cases) {
        const CatSkillTexts texts = SkillTextsOf(Card(c.id));
        EXPECT_EQ(texts.description, c.description) << c.id;
        EXPECT_EQ(texts.skill.label, c.label) << c.id;
        EXPECT_EQ(texts.skill.value, c.value) << c.id;
        ASSERT_EQ(texts.second.has_value(), c.secondLabel >= 0) << c.id;
        // For a card without a second row the label -1 only says that none is expected, and the
        // empty value is not compared.
        if (texts.second) {
            EXPECT_EQ(texts.second->label, c.secondLabel) << c.id;
            EXPECT_EQ(texts.second->value, c.secondValue) << c.id;
        }
    }
}

TEST(CardTextsTest, SmallSkillValuesKeepTheirDecimals) {
    CardData card = Card(22);
    // The two values are scaled differently: the first is divided by ten, 123.4 giving 12.34%, and
    // the second multiplied by a hundred, 0.004 giving 0.4%.
    card.skillvalue1 = 123.4f;
    card.skillvalue2 = 0.004f;
    const CatSkillTexts texts = SkillTextsOf(card);
    EXPECT_EQ(texts.skill.value, "12.34%");
    EXPECT_EQ(texts.second->value, "0.4%");
}

TEST(CardTextsTest, UpgradeCardsShowWhatTheirLevelMeans) {
    // The shown value is not always the level itself: card 24 shows 5 at level 5, but card 25
    // shows 11 at level 3.
    const struct {
        int id, level, name, description, label;
        const char* value;
    } cases[] = {
        {24, 5, 0, 34, 14, "5"},
        {25, 3, 1, 35, 15, "11"},
        {26, 2, 2, 36, 16, "14%"},
        {27, 20, 3, 37, 16, "50%"},
    };
    for (const auto& c : cases) {
        CardData card = Card(c.id);
        card.level = c.level;
        const UpgradeTexts texts = UpgradeTextsOf(card);
        EXPECT_EQ(texts.name, c.name) << c.id;
        EXPECT_EQ(texts.description, c.description) << c.id;
        EXPECT_EQ(texts.label, c.label) << c.id;
        EXPECT_EQ(texts.value, c.value) << c.id;
    }
}

}  // namespace
}  // namespace ww
