#include "ui/warning_panel.h"

#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "shop/shop_panel.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

WarningPanel::WarningPanel(Engine& engine, GameManager& game)
    : Panel("WarningPanel", engine), game_(game) {
    LayOutPanel(*this, {860, 620});
    infoText = &Add<Label>("infoText");
    infoText->localPosition = {0, 70, 0};
    infoText->size = {740, 260};
    infoText->fontSize = 46;  // four lines fit, for the longest messages
    infoText->color = Color::Rgb(0x2b2233);  // dark words on the light panel body
    Button& buy = AddButton(*this, "buyBtn", "Sprite/btn_yellow", {0, -190, 0}, &btnText);
    buy.size = {400, 150};
    btnText->size = {360, 100};
    buy.onClick = [this] { BuyBtnClick(); };
    AddCloseButton(*this);
}

void WarningPanel::SetInfo(int messageId) {
    id = messageId;
    if (const TextManager* texts = TextManager::Instance) {
        switch (id) {
        case kStarsShort:
            infoText->text = texts->GetShop(kShopStarsShort);
            btnText->text = texts->GetShop(kShopGetStars);
            break;
        case kDiamondsShort:
            infoText->text = texts->GetShop(kShopDiamondsShort);
            btnText->text = texts->GetShop(kShopClose);
            break;
        default:  // kNoVideo
            infoText->text = texts->GetOther(kOtherNoVideo);
            btnText->text = texts->GetShop(kShopOk);
            break;
        }
    }
    // Without a close button the player leaves the no-video message through its button.
    xBtn->SetShown(id == kStarsShort || id == kDiamondsShort);
    // Above whichever panel asked for it; once shown it keeps its place.
    if (!Shown()) SetAsLastSibling();
    Show();
}

void WarningPanel::BuyBtnClick() {
    PlayEffect("Button");
    // Hidden first: the panel stack gives up its top entry, which must be this one.
    Hide();
    if (id == kStarsShort) OpenShopAt(game_, ShopPanel::kStarPage);
}

}  // namespace ww
