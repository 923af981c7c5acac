#include "collection/dia_levelup_panel.h"

#include "collection/card_layout.h"
#include "collection/cat_panel.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{860, 940};
constexpr float kMissingRowY = -90;  // the missing amounts sit 78 above this row

// A missing amount: the number, written from the left edge of its box, with its picture
// just before it so that the pair reads as one.
Label& AddMissing(Node& row, std::string name, std::string icon, Image** picture) {
    Label& amount = row.Add<Label>(std::move(name));
    amount.size = {200, 90};
    amount.fontSize = 52;
    amount.bold = true;
    amount.color = kCardInk;
    amount.align = TextAlign::Left;
    Image& image = amount.Add<Image>("icon");
    image.picture = std::move(icon);
    // The box is 200 wide, so its left edge is at -100; the picture spans -188 to -102 and ends
    // just short of the number.
    image.localPosition = {-145, 0, 0};
    image.size = {86, 86};
    // Only a caller that will change the picture later asks for it: the card's does, the star's
    // stays fixed.
    if (picture) *picture = &image;
    amount.localPosition = {0, 78, 0};
    return amount;
}

}  // namespace

DiaLevelupPanel::DiaLevelupPanel(Engine& engine, CatPanel& catPanel)
    : Panel("DiaLevelupPanel", engine) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);
    titleText->fontSize = 46;  // the longest title of the collection in most languages
    descText = &Add<Label>("descText");
    descText->localPosition = {0, 210, 0};
    descText->size = {720, 220};
    descText->fontSize = 40;
    descText->color = kCardInk;

    Image& row = Add<Image>("missingRow");
    row.picture = "Sprite/stat_row";
    row.color = Color::Rgb(0xcfe6ff);
    row.localPosition = {0, kMissingRowY + 78, 0};
    row.size = {640, 130};
    Node& amounts = Add<Node>("missing");
    amounts.localPosition = {0, kMissingRowY, 0};
    notEnoughStarText = &AddMissing(amounts, "notEnoughStarText", "Sprite/star", nullptr);
    notEnoughCardText = &AddMissing(amounts, "notEnoughCardText", "", &missItemImage);

    Button& pay = Add<Button>("diaBtn");
    diaBtn = &pay;
    pay.picture = kGreenButton;
    pay.localPosition = {0, -290, 0};
    pay.size = {420, 170};
    Image& dia = pay.Add<Image>("diaIcon");
    dia.picture = "Sprite/dia";
    dia.localPosition = {-90, 6, 0};
    dia.size = {96, 96};
    diaCostText = &pay.Add<Label>("diaCostText");
    diaCostText->localPosition = {50, 8, 0};
    diaCostText->size = {220, 90};
    diaCostText->fontSize = 56;
    diaCostText->bold = true;
    pay.onClick = [&catPanel] { catPanel.DiaLevelUpBtnClick(); };
    AddCloseButton(*this);
}

void DiaLevelupPanel::WhenShown() {
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetUpgrade(kUpgradeDiamondLevelUp);
        descText->text = texts->GetShop(kShopDiamondLevelUpAsk);
    }
    Panel::WhenShown();
}

}  // namespace ww
