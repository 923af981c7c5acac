/*
 * Offers a gift held in two public fields, `id` for the kind and `cnt` for the amount, which the
 * caller fills before showing the panel. Both buttons end in Pay, which sends the gift to its
 * counter and closes the panel, so the tests at its top guard the single and the doubled gift
 * alike. The doubled one is paid from the advertisement service's callback, which can come after
 * the panel has closed or been destroyed.
 */
#include "bonus/reconnection_panel.h"

#include <algorithm>
#include <limits>

#include "collection/card_layout.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{860, 960};
constexpr float kButtonsY = -320;
constexpr Vec2 kButtonSize{330, 150};

}  // namespace

ReconnectionPanel::ReconnectionPanel(Engine& engine, GameManager& game)
    : Panel("ReconnectionPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    // Only its buttons close it: a stray tap beside it must not throw the gift away.
    onlyBtnClose = true;
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);

    itemImage = &AddRayedPicture(*this, "itemImage", {0, 120, 0}, {520, 520}, {260, 260});
    itemPos = &Add<Node>("itemPos");
    itemPos->localPosition = itemImage->localPosition;

    cntText = &AddCardText(*this, "cntText", {0, -110, 0}, {700, 140}, 92);

    getBtn = &AddButton(*this, "getBtn", "Sprite/btn_green", {-190, kButtonsY, 0}, &okText);
    getBtn->size = kButtonSize;
    getBtn->onClick = [this] { GetBtnClick(); };
    adBtn = &AddButton(*this, "adBtn", "Sprite/btn_yellow", {190, kButtonsY, 0}, &adText);
    adBtn->size = kButtonSize;
    adBtn->onClick = [this] { AdBtnClick(); };
    AddVideoMark(*adBtn, *adText);
}

void ReconnectionPanel::WhenShown() {
    Panel::WhenShown();
    ShowGift();
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetOther(kOtherWelcomeBack);
        okText->text = texts->GetShop(kShopOk);
        adText->text = texts->GetShop(kShopClaimTwice);
    }
}

void ReconnectionPanel::EveryFrame() {
    Panel::EveryFrame();
    // Redrawn every frame, so a change to the gift or to the number format shows while the panel
    // is open.
    ShowGift();
}

void ReconnectionPanel::ShowGift() {
    // Pay clamps the kind in the same way, so picture and payout agree: an id of 7 shows and pays
    // diamonds.
    itemImage->picture = itemSprites[static_cast<size_t>(std::clamp(id, 0, 2))];
    cntText->text = AddNumberSymbol(cnt, game_.numberSymbol);
}

bool ReconnectionPanel::Pay(int amount) {
    if (!Shown() || isClick) return false;
    game_.FlyProc(amount, std::clamp(id, 0, 2), itemImage->WorldPosition());
    Close();
    return true;
}

void ReconnectionPanel::GetBtnClick() { Pay(cnt); }

void ReconnectionPanel::AdBtnClick() {
    if (isClick) return;
    PlayEffect("Button");
    if (!game_.bonus.adSystem) return;
    // The service keeps its last reward: it must find out whether the panel is still there.
    game_.bonus.adSystem->ShowAd([this, life = LifeToken()] {
        constexpr int kMaxInt = std::numeric_limits<int>::max();
        // Doubling 1073741824 would overflow an int, so amounts above 1073741823 pay 2147483647
        // instead. The amount is read when the reward arrives, not when the button is tapped.
        if (!life.expired()) Pay(cnt > kMaxInt / 2 ? kMaxInt : cnt * 2);
    });
}

void AddChecktimeTestButton(Node& debugButtons, GameManager& game) {
    Button& button = debugButtons.Add<Button>("checktimeTestBtn");
    button.picture = "Sprite/btn_grey";
    button.localPosition = {160, 400, 0};
    button.size = {260, 84};
    // The handler holds a reference, so the game has to outlive this button.
    button.onClick = [&game] { ChecktimeTest(game); };
    Image& clock = button.Add<Image>("icon");
    clock.picture = "Sprite/icon_clock";
    clock.localPosition = {0, 4, 0};
    clock.size = {70, 70};
}

}  // namespace ww
