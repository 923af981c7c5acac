#include "bonus/reconnection_panel.h"

#include <algorithm>
#include <limits>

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

    Image& glow = Add<Image>("glow");
    glow.picture = "Sprite/light_rays";
    glow.localPosition = {0, 120, 0};
    glow.size = {520, 520};
    itemPos = &Add<Node>("itemPos");
    itemPos->localPosition = {0, 120, 0};
    itemImage = &Add<Image>("itemImage");
    itemImage->localPosition = itemPos->localPosition;
    itemImage->size = {260, 260};

    cntText = &Add<Label>("cntText");
    cntText->localPosition = {0, -110, 0};
    cntText->size = {700, 140};
    cntText->fontSize = 92;
    cntText->bold = true;
    cntText->color = Color::Rgb(0x2b2233);  // dark figures on the light panel body

    getBtn = &AddButton(*this, "getBtn", "Sprite/btn_green", {-190, kButtonsY, 0}, &okText);
    getBtn->size = kButtonSize;
    getBtn->onClick = [this] { GetBtnClick(); };
    adBtn = &AddButton(*this, "adBtn", "Sprite/btn_yellow", {190, kButtonsY, 0}, &adText);
    adBtn->size = kButtonSize;
    adBtn->onClick = [this] { AdBtnClick(); };
    // The video mark on the left of the double button, its words beside it (two lines fit).
    Image& video = adBtn->Add<Image>("videoIcon");
    video.picture = "Sprite/ad_video";
    video.localPosition = {-kButtonSize.x / 2 + 60, 6, 0};
    video.size = {84, 84};
    adText->localPosition = {45, 8, 0};
    adText->size = {kButtonSize.x - 130, 120};
    adText->fontSize = 38;
}

void ReconnectionPanel::WhenShown() {
    Panel::WhenShown();
    ShowGift();
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetOther(2);
        okText->text = texts->GetShop(0);
        adText->text = texts->GetShop(25);
    }
}

void ReconnectionPanel::EveryFrame() {
    Panel::EveryFrame();
    ShowGift();
}

void ReconnectionPanel::ShowGift() {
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
    if (!game_.adSystem) return;
    // The service keeps its last reward: it must find out whether the panel is still there.
    game_.adSystem->ShowAd([this, life = LifeToken()] {
        constexpr int kMaxInt = std::numeric_limits<int>::max();
        if (!life.expired()) Pay(cnt > kMaxInt / 2 ? kMaxInt : cnt * 2);
    });
}

void AddChecktimeTestButton(Node& debugButtons, GameManager& game) {
    Button& button = debugButtons.Add<Button>("checktimeTestBtn");
    button.picture = "Sprite/btn_grey";
    button.localPosition = {160, 400, 0};
    button.size = {260, 84};
    button.onClick = [&game] { game.ChecktimeTest(); };
    Image& clock = button.Add<Image>("icon");
    clock.picture = "Sprite/icon_clock";
    clock.localPosition = {0, 4, 0};
    clock.size = {70, 70};
}

}  // namespace ww
