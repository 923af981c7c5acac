#include "ui/warning_panel.h"

#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "platform/ui_events.h"
#include "ui/mask_panel.h"
#include "ui/panel_layout.h"
#include "ui/support/game_fixture.h"

namespace ww {
namespace {

// Stands in for the shop: a plain panel made after the warning, as a later screen would be.
class ShopStandIn : public Panel {
public:
    explicit ShopStandIn(Engine& engine) : Panel("ShopPanel", engine) {
        LayOutPanel(*this, {1000, 1700});
    }
};

class WarningPanelTest : public ::testing::Test, protected GameFixture {
protected:
    WarningPanel& warning() { return *game->home.warningPanel; }
    // Compares addresses, so only this very node counts, not another one of the same name.
    bool Tappable(const Node& node) const {
        for (const Node* tappable : TappableNodes(engine.scene))
            if (tappable == &node) return true;
        return false;
    }
    // Looks the button up by its node name, so renaming that node means changing this too. The tap
    // itself runs two frames, which is all the time the panel gets to react before the checks.
    void TapBuyButton() { Tap(*warning().Find("buyBtn")); }
};

// The no-video message mixes groups: its text is other 15 but its button reads shop 0. The
// fixture's entries spell out group and index, so a wrong lookup can be read straight from the
// failure.
TEST_F(WarningPanelTest, EachMessageHasItsTextsAndOnlyShortagesHaveACloseButton) {
    const struct {
        int id;
        std::string info, button;
        bool closeButton;
    } cases[] = {
        {WarningPanel::kStarsShort, Entry("English", "shop", 30), Entry("English", "shop", 31),
         true},
        {WarningPanel::kDiamondsShort, Entry("English", "shop", 33),
         Entry("English", "shop", 34), true},
        {WarningPanel::kNoVideo, Entry("English", "other", 15), Entry("English", "shop", 0),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        warning().SetInfo(c.id);
        Frames(20);
        EXPECT_TRUE(warning().Shown());
        EXPECT_EQ(warning().id, c.id);
        EXPECT_EQ(warning().infoText->text, c.info);
        EXPECT_EQ(warning().btnText->text, c.button);
        EXPECT_EQ(Tappable(*warning().xBtn), c.closeButton);
        // Closed again so that the next SetInfo opens the panel instead of rewriting a shown one,
        // which is the next test's subject.
        warning().Hide();
    }
}

TEST_F(WarningPanelTest, ASecondMessageRewritesTheShownPanelInTheCurrentLanguage) {
    warning().SetInfo(WarningPanel::kStarsShort);
    Frames(20);
    // Switched while the panel is up. No frame runs between the second SetInfo and the checks, so
    // the call itself must rewrite both labels, and an opening started over would still show in
    // the scale.
    TextManager::Instance->LoadText(static_cast<int>(Language::German));
    warning().SetInfo(WarningPanel::kDiamondsShort);
    EXPECT_EQ(warning().id, WarningPanel::kDiamondsShort);
    EXPECT_EQ(warning().infoText->text, Entry("German", "shop", 33));
    EXPECT_EQ(warning().btnText->text, Entry("German", "shop", 34));
    EXPECT_EQ(game->panels.Open(), (std::vector<Panel*>{&warning()}));
    EXPECT_FLOAT_EQ(warning().localScale.x, 1) << "no second opening";
}

TEST_F(WarningPanelTest, OpensAboveThePanelThatAskedForIt) {
    // Added to the layer after the warning, so the shop starts out above it and the warning has to
    // move up when it opens.
    auto& shop = game->panels.Add<ShopStandIn>(*game->home.panelLayer, engine);
    shop.Show();
    Frames(20);
    warning().SetInfo(WarningPanel::kDiamondsShort);
    EXPECT_GT(warning().SiblingIndex(), shop.SiblingIndex());
    ASSERT_NE(warning().maskPanel, nullptr);
    // The mask must come along too: directly below the warning means above the shop, which it then
    // covers.
    EXPECT_EQ(warning().maskPanel->SiblingIndex(), warning().SiblingIndex() - 1);
    EXPECT_EQ(game->panels.Open(), (std::vector<Panel*>{&shop, &warning()}));
}

TEST_F(WarningPanelTest, OnlyTheStarsWarningLeadsToTheShop) {
    auto& shop = game->panels.Add<ShopStandIn>(*game->home.panelLayer, engine);
    const struct {
        int id;
        bool withShop;
        bool shopShown;
    } cases[] = {{WarningPanel::kStarsShort, true, true},
                 {WarningPanel::kDiamondsShort, true, false},
                 {WarningPanel::kNoVideo, true, false},
                 {WarningPanel::kStarsShort, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        game->shop.shopPanel = c.withShop ? &shop : nullptr;
        warning().SetInfo(c.id);
        Frames(20);
        // Empties the record of sounds, so the count below holds the tap's click alone.
        Played("Button");
        TapBuyButton();
        EXPECT_EQ(Played("Button"), 1);
        EXPECT_FALSE(warning().Shown());
        EXPECT_EQ(shop.Shown(), c.shopShown);
        EXPECT_EQ(game->panels.Open(),
                  c.shopShown ? std::vector<Panel*>{&shop} : std::vector<Panel*>{});
        // The first case leaves the shop open. Without this the diamonds case would find it shown
        // and fail.
        shop.Hide();
    }
}

// Here the shop is already up when the button asks for it: it must neither be closed nor be listed
// a second time among the open panels.
TEST_F(WarningPanelTest, TheStarsWarningOverAnOpenShopLeavesTheShopOpen) {
    auto& shop = game->panels.Add<ShopStandIn>(*game->home.panelLayer, engine);
    game->shop.shopPanel = &shop;
    shop.Show();
    Frames(20);
    warning().SetInfo(WarningPanel::kStarsShort);
    Frames(20);
    TapBuyButton();
    EXPECT_FALSE(warning().Shown());
    EXPECT_TRUE(shop.Shown());
    EXPECT_EQ(game->panels.Open(), (std::vector<Panel*>{&shop}));
}

}  // namespace
}  // namespace ww
