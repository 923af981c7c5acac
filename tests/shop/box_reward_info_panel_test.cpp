/*
 * Checks the panel that tells players what each box can hold: the names of boxes, rarities and
 * currencies, the odds and the item counts. The fixture shows the panel once per test and the
 * tests then only read label texts, so expected values are written as the player sees them. Table
 * cells are looked up by names built from row and column.
 */
#include "shop/box_reward_info_panel.h"

#include <gtest/gtest.h>

#include "platform/label.h"
#include "ui/support/game_fixture.h"

namespace ww {
namespace {

class BoxRewardInfoPanelTest : public GameFixture, public ::testing::Test {
protected:
    // The game is built by the base class before this reference is bound to its panel. The frames
    // after Show let the panel settle before anything is read.
    BoxRewardInfoPanelTest() : panel(*game->shop.boxRewardInfoPanel) {
        panel.Show();
        Frames(18);
    }
    // The cast is unchecked, so the name has to belong to a Label inside the panel.
    std::string Cell(const std::string& name) const {
        return static_cast<const Label*>(panel.Find(name))->text;
    }

    BoxRewardInfoPanel& panel;
};

TEST_F(BoxRewardInfoPanelTest, NamesEveryBoxAndOutcome) {
    EXPECT_EQ(panel.titleText->text, Entry("English", "shop", 11));
    // Text entries of the six boxes in display order; they are not consecutive, so they cannot be
    // computed from the index.
    const std::vector<int> boxes{12, 13, 14, 15, 19, 20};
    ASSERT_EQ(panel.boxTexts.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(panel.boxTexts[i]->text, Entry("English", "shop", boxes[i]));
    ASSERT_EQ(panel.rarityTexts.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel.rarityTexts.at(static_cast<size_t>(i))->text,
                  Entry("English", "upgrade", 29 + i));
    EXPECT_EQ(panel.currencyTexts[0]->text, Entry("English", "other", 38));
    EXPECT_EQ(panel.currencyTexts[1]->text, Entry("English", "shop", 1));
    EXPECT_EQ(panel.currencyTexts[2]->text, Entry("English", "shop", 2));
}

// Rows: normal, rare, epic, legend cat, upgrade card, cash, stars, diamonds; columns: the
// normal, gold, diamond and legend box.
TEST_F(BoxRewardInfoPanelTest, ShowsTheOddsOfEveryBox) {
    // Each column adds up to 100%; for the normal box 25 + 15 + 30 + 10 + 10 + 10.
    const std::vector<std::vector<std::string>> odds{
        {"25%", "20%", "20%", "20%"}, {"15%", "17%", "17%", "17%"},
        {"-", "3%", "2.8%", "2.8%"},  {"-", "-", "0.2%", "0.2%"},
        {"30%", "30%", "30%", "30%"}, {"10%", "10%", "10%", "10%"},
        {"10%", "10%", "10%", "10%"}, {"10%", "10%", "10%", "10%"}};
    for (size_t row = 0; row < odds.size(); ++row)
        for (size_t kind = 0; kind < 4; ++kind)
            EXPECT_EQ(Cell("odds" + std::to_string(row) + "_" + std::to_string(kind)),
                      odds[row][kind])
                << "row " << row << " box " << kind;
    const std::vector<std::string> items{"X3~6", "X4~7", "X5~8", "X6~9"};
    for (size_t kind = 0; kind < 4; ++kind)
        EXPECT_EQ(Cell("cntText" + std::to_string(kind)), items[kind]);
    // Two separate groups of chances, each adding up to 100%: 85 + 15 and 50 + 40 + 10.
    EXPECT_EQ(Cell("chance0_0"), "85%");
    EXPECT_EQ(Cell("chance0_1"), "15%");
    EXPECT_EQ(Cell("chance1_0"), "50%");
    EXPECT_EQ(Cell("chance1_1"), "40%");
    EXPECT_EQ(Cell("chance1_2"), "10%");
}

}  // namespace
}  // namespace ww
