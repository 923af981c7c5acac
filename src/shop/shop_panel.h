// The shop: three pages behind tabs — the daily shop, the boxes (the free box, which a
// rewarded video pays for and which then cools down for ten minutes, and boxes for
// diamonds) and stars for diamonds — with the star and diamond balances on top. Every offer
// is a BuyPanel; the priced ones go through the purchase confirmation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/sequencer.h"
#include "shop/shop_config.h"
#include "ui/panel.h"

namespace ww {

class BuyOkPanel;
class BuyPanel;
class Button;
class GameManager;
class Image;
class Label;

class ShopPanel : public Panel {
public:
    static ShopPanel* Instance;
    static constexpr int kPageCount = 3;
    static constexpr int kDailyPage = 0;
    static constexpr int kBoxPage = 1;
    static constexpr int kStarPage = 2;

    ShopPanel(Engine& engine, GameManager& game, BuyOkPanel& okPanel);
    ~ShopPanel() override;

    // Shows page `id` (0-2; another value shows page 0) with its title and buttons.
    void ShopOpen(int id);
    // Words and balances in the current language.
    void SetText();
    // Counts a balance counter up to the balance: 0 stars, 1 diamonds.
    void IncreaseMoney(int id);
    // Both counters show the balances at once.
    void ShowBalances();
    void RewardInfoPanelOpen();
    void PlaySound();
    void xBtnClick();
    // The page's content node, where the daily shop lays out its offers.
    Node& Page(int page) const { return *shopList[static_cast<size_t>(page)]; }

    int id = 0;
    std::array<Node*, kPageCount> shopList{};
    std::array<Button*, kPageCount> btns{};
    Color disColor{0.55f, 0.55f, 0.6f, 1};
    BuyPanel* freeBoxPanel = nullptr;
    Image* freeBoxMask = nullptr;
    Node* freeboxTimerRow = nullptr;
    Label* freeboxTimerText = nullptr;
    Image* boxNewObj = nullptr;
    Label* freeText = nullptr;
    // The daily shop's refill button, set by the daily shop; shown on page 0 only.
    Node* dayShopResetBtn = nullptr;
    Button* rewardInfoBtn = nullptr;
    Label* rewardInfoText = nullptr;
    std::array<Image*, 3> lights{};
    float rot = 9;  // degrees the lights turn every 0.2 s
    Label* titleText = nullptr;
    Label* starText = nullptr;
    Label* diaText = nullptr;
    // The priced offers of pages 1 and 2 in order, and their name texts.
    std::vector<BuyPanel*> offers;
    std::vector<Label*> itemNameTexts;
    // What was wrong with config/shop.json, if anything.
    std::string offersProblem;

protected:
    void WhenShown() override;
    void EveryFrame() override;
    void WhenHidden() override;

private:
    void BuildHeader();
    void BuildPages(BuyOkPanel& okPanel);
    void BuildFreeBox(BuyOkPanel& okPanel);
    BuyPanel& AddOffer(Node& page, BuyOkPanel& okPanel, const ShopOffer& offer, std::string name,
                       Vec3 at);
    // The free box's cool-down: its timer, mask and marker follow freeBoxTime.
    void FreeBoxUpdate();
    // Balances changed elsewhere (a box draw, a gift) show once no count is running.
    void SyncBalances();

    GameManager& game_;
    std::array<CorHandle, 2> counts_{};
};

// The game's shop at `page`, opened above whatever panel asked for it (the collection's
// stars button, the stars warning, the top bar).
void OpenShopAt(GameManager& game, int page);

}  // namespace ww
