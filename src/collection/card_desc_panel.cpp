/*
 * Builds the detail panel's node tree once and keeps pointers to the parts that are refilled
 * later. The constructor sizes the panel, then hangs the card picture and stat rows from an upper
 * node and the buttons from a lower one; shifting these two nodes lets one set of coordinates
 * serve both panel heights. Most texts and pictures start empty or with a stand-by sprite and get
 * their real content when the panel is shown. The buttons only forward clicks to the panel's
 * action methods. Last, the constructor takes over pointers to widgets of the diamond dialog,
 * which must therefore be complete beforehand.
 */
#include "collection/card_desc_panel.h"

#include "collection/card_art.h"
#include "collection/card_layout.h"
#include "collection/dia_levelup_panel.h"
#include "platform/button.h"
#include "platform/label.h"
#include "ui/panel_layout.h"
#include "ui/small_animations.h"

namespace ww {

namespace {

// Laid out for the cat panel's height; the upper part hangs from the top edge and the
// buttons stand on the bottom edge, so the shorter upgrade-card panel keeps the same look.
constexpr float kCatsHeight = 1600;
constexpr float kUpgradesHeight = 1260;
constexpr float kWidth = 960;
constexpr Vec3 kCardAt{-225, 470, 0};
constexpr float kRightX = 200;
constexpr float kBarY = 330;
// The bar is 420 wide around x 200, so its left end is at -10 and the arrow's centre lies 30
// beyond it.
constexpr Vec3 kArrowAt{-40, kBarY + 10, 0};
constexpr float kFirstRowY = 170;
// Rows 88 high on a step of 100 leave gaps of 12; five of them run from 170 down to -230.
constexpr float kRowStep = 100;
constexpr Vec2 kRowSize{860, 88};
constexpr float kButtonY = -420;

// A stat row: its highlight frame with the label on the left and the value on the right.
Image& AddRow(Node& parent, std::string name, float y, Label*& label, Label*& value) {
    Image& frame = AddCardPicture(parent, name, "Sprite/stat_row", {0, y, 0}, kRowSize);
    label = &AddCardText(frame, "label", {-110, 0, 0}, {580, 70}, 34, kCardInk, TextAlign::Left);
    value = &AddCardText(frame, "value", {280, 0, 0}, {240, 70}, 40, kCardInk, TextAlign::Right);
    return frame;
}

}  // namespace

// The panel keeps references to the game, the cat panel and the three dialogs, so these must
// outlive it. The Dialogs struct itself is read only during construction.
CardDescPanel::CardDescPanel(std::string name, Engine& engine, GameManager& game,
                             CatPanel& catPanel_, const Dialogs& dialogs, Cards cards)
    : Panel(std::move(name), engine),
      catPanel(catPanel_),
      diaLevelupPanel(dialogs.diaLevelupPanel),
      levelupResultPanel(dialogs.levelupResultPanel),
      sellPanel(dialogs.sellPanel),
      game_(game) {
    const bool upgrades = cards == Cards::Upgrades;
    const float height = upgrades ? kUpgradesHeight : kCatsHeight;
    LayOutPanel(*this, {kWidth, height});
    nameText = &AddTitle(*this, height / 2 - 55);
    Node& upper = Add<Node>("upper");
    // For upgrade cards this is (1260 - 1600) / 2 = -170: the top edge lies 170 lower than on the
    // cat panel, so the upper part moves down by 170 and the lower part up by as much. For cats
    // both shifts are 0.
    upper.localPosition.y = (height - kCatsHeight) / 2;
    Node& lower = Add<Node>("lower");
    lower.localPosition.y = -upper.localPosition.y;
    BuildCard(upper);
    BuildStats(upper);
    // Upgrade cards join no deck: their level-up button has the row to itself.
    BuildButtons(lower, upgrades ? 0 : -200);
    AddCloseButton(*this);
    // The diamond dialog shows this panel's prices.
    diaCostText = diaLevelupPanel.diaCostText;
    // These pointers are copied once. From then on SetCost and SetInfo write straight into the
    // dialog's widgets.
    notEnoughStarText = diaLevelupPanel.notEnoughStarText;
    notEnoughCardText = diaLevelupPanel.notEnoughCardText;
    missItemImage = diaLevelupPanel.missItemImage;
}

void CardDescPanel::BuildCard(Node& upper) {
    outLineImage = &AddCardPicture(upper, "outLineImage", kOutlineSprites[0], kCardAt, {330, 440});
    catCase = &AddCardPicture(upper, "catCase", "Sprite/card_light", kCardAt + Vec3{0, 30, 0},
                              {300, 300});
    // No picture yet: SetInfo sets it from the card's id.
    catImage = &AddCardPicture(upper, "catImage", "", kCardAt + Vec3{0, 30, 0}, {260, 260});
    levelText =
        &AddCardText(upper, "levelText", kCardAt + Vec3{0, -168, 0}, {280, 60}, 40, Color::White());
    // Larger than the card frame, so the light reaches past its edges. Flash shows it, fades it
    // and hides it again.
    flashImage = &AddCardPicture(upper, "flashImage", "Sprite/card_light", kCardAt, {460, 460});
    flashImage->SetShown(false);

    // The rarity colours read best on the dark pill.
    rarityBack_ =
        &AddCardPicture(upper, "rarityBack", "Sprite/gauge_back", {165, 650, 0}, {360, 76});
    rarityImage = &AddCardPicture(upper, "rarityImage", kRaritySprites[0], {20, 650, 0}, {80, 80});
    rarityText =
        &AddCardText(upper, "rarityText", {200, 650, 0}, {270, 70}, 34, kCardInk, TextAlign::Left);
    elementImage =
        &AddCardPicture(upper, "elementImage", kElementSprites[0], {380, 650, 0}, {84, 84});
    descText = &AddCardText(upper, "descText", {kRightX, 495, 0}, {440, 290}, 29, kCardInk,
                            TextAlign::Left);
    // AddCardText makes every label bold; the description is the exception.
    descText->bold = false;

    Image& bar = AddCardPicture(upper, "bar", "Sprite/gauge_back", {kRightX, kBarY, 0}, {420, 60});
    // A child of the bar with the bar's own size, so a fill amount of 1 covers it exactly.
    fillImage = &AddCardPicture(bar, "fillImage", "Sprite/gauge_fill", {}, bar.size);
    fillImage->fillMethod = FillMethod::Horizontal;
    progressText = &AddCardText(bar, "progressText", {0, 2, 0}, bar.size, 38, Color::White());
    upArrowImage = &AddCardPicture(upper, "upArrowImage", "Sprite/icon_up", kArrowAt, {84, 84});
    // The behaviour receives the same position as the picture, so moving the arrow means changing
    // the constant and not just one of the two.
    upArrowImage->AddBehaviour<UpArrow>(engine.animations, kArrowAt);
    upArrowImage->SetShown(false);
}

void CardDescPanel::BuildStats(Node& upper) {
    catStats = &upper.Add<Node>("catStats");
    // These arrays hold the addresses of the members, so the loop can fill them through AddRow.
    // The three arrays must keep the same order, and SetInfo counts on the resulting indexes: 0 is
    // damage, 3 the skill and 4 the second skill.
    Label** labels[] = {&damageLabel, &attackSpeedLabel, &rangeLabel, &skillLabel};
    Label** values[] = {&damageText, &attackSpeedText, &rangeText, &skillText};
    const char* names[] = {"damageRow", "attackSpeedRow", "rangeRow", "skillRow"};
    for (int row = 0; row < 4; ++row)
        descOutLineImages[row] =
            &AddRow(*catStats, names[row], kFirstRowY - row * kRowStep, *labels[row], *values[row]);
    descOutLineImages[4] =
        &AddRow(*catStats, "skill2Row", kFirstRowY - 4 * kRowStep, skill2Label, skill2Text);
    // The same node under a second name: FillCat hides the row through this one, SetInfo colours
    // it through the array.
    skill2Row = descOutLineImages[4];

    // Added to upper and not to catStats, because FillUpgrade hides catStats while this row is
    // showing. It takes the height of the damage row.
    Image& percentRow = AddRow(upper, "percentRow", kFirstRowY, percentLabel, percentText);
    percentRow.color = blueColor;
    percentRow.SetShown(false);
}

// At x -200 the level-up button ends at 10 and the use button begins at 90. At x 0 the two would
// overlap, which works because CheckUseBtn hides the use button for upgrade cards.
void CardDescPanel::BuildButtons(Node& lower, float levelUpX) {
    levelUpBtn = &AddButton(lower, "levelUpBtn", "Sprite/btn_green", {levelUpX, kButtonY, 0},
                            &levelUpBtnText);
    levelUpBtn->size = {420, 180};
    // The caption moves up to make room for the star and the price below it.
    levelUpBtnText->localPosition = {0, 34, 0};
    levelUpBtnText->size = {380, 70};
    levelUpBtnText->fontSize = 46;
    AddCardPicture(*levelUpBtn, "starIcon", "Sprite/star", {-60, -36, 0}, {62, 62});
    starCostText = &AddCardText(*levelUpBtn, "starCostText", {70, -34, 0}, {180, 72}, 42,
                                Color::White(), TextAlign::Left);
    levelUpBtn->onClick = [this] { LevelUpBtnClick(); };
    // At the highest level the marker covers the button's place.
    maxlevelObj = &AddCardPicture(lower, "maxlevelObj", "Sprite/btn_yellow",
                                  levelUpBtn->localPosition, levelUpBtn->size);
    maxlevelObj->raycastTarget = true;
    AddCardText(*maxlevelObj, "text", {0, 8, 0}, {360, 90}, 60, Color::White()).text = "Max";

    useBtn = &AddButton(lower, "useBtn", "Sprite/btn_blue", {240, kButtonY, 0}, &useBtnText);
    useBtn->size = {300, 180};
    useBtn->onClick = [this] { UseBtnClick(); };
    // A cat already in the deck has its marker over the use button.
    alreadyUseObj = &AddCardPicture(lower, "alreadyUseObj", "Sprite/btn_grey",
                                    useBtn->localPosition, useBtn->size);
    // WhenShown can leave the use button shown at this same place, so the marker takes taps
    // itself.
    alreadyUseObj->raycastTarget = true;
    alreadyUseText =
        &AddCardText(*alreadyUseObj, "text", {0, 8, 0}, {260, 100}, 46, Color::White());

    // The button's lower edge is 95 above the panel's bottom edge at either height, since lower
    // moves with that edge.
    sellBtn = &AddButton(lower, "sellBtn", "Sprite/btn_red", {0, -640, 0}, &sellBtnText);
    sellBtn->size = {300, 130};
    sellBtnText->size = {260, 90};
    sellBtnText->fontSize = 44;
    sellBtn->onClick = [this] { SellBtnClick(); };
}

}  // namespace ww
