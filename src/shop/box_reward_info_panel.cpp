/*
 * Builds the odds table in two stages. The constructor lays out all pictures, item counts and
 * percentages, computing the figures once from BoxContents. Labels that need a translated word are
 * left blank and kept in the text vectors, and WhenShown writes those words on each opening. The
 * vectors are matched to text numbers by position alone, so the order in which the builders append
 * labels must agree with the order WhenShown reads.
 */
#include "shop/box_reward_info_panel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "collection/card_art.h"
#include "collection/card_layout.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/box_contents.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

// Sizes are canvas pixels from the panel's centre. Long words (German compounds, Russian)
// set the widths: a box name at 20 px, a row name at 28 px.
constexpr Vec2 kSize{1060, 1500};
constexpr float kInnerWidth = 960;  // inside the body's border
constexpr float kIconX = -440;
constexpr float kIconSide = 50;
constexpr float kLabelX = -300;  // row names, left-aligned
constexpr Vec2 kLabelSize{220, 60};
// Column centres fall at -95, 70, 235 and 400. The texts in a column are at most one step wide, so
// neighbours do not overlap.
constexpr float kFirstColumnX = -95;
constexpr float kColumnStep = 165;
constexpr float kBoxY = 560;
constexpr float kBoxNameY = 462;
constexpr float kItemCntY = 392;
constexpr float kFirstCardsY = 338;
constexpr float kFirstRowY = 275;
constexpr float kRowStep = 72;
// The eighth outcome row is centred at 275 - 7 * 72 = -229, the dividing line at -290 and the boss
// rows at -380 and -530, within the panel's lower edge at -750. One more outcome row would land at
// -301, on the line, so these would have to move down.
constexpr float kBossRowY = -380;
constexpr float kBossRowStep = 150;
constexpr float kFirstChoiceX = -20;
constexpr float kChoiceStep = 180;
// Indexed by content kind, for the columns and for what a boss box opens as, so the order must
// follow the kind numbers.
constexpr std::array<const char*, 4> kBoxes{"Sprite/box_normal", "Sprite/box_gold",
                                            "Sprite/box_diamond", "Sprite/box_legend"};

// The outcomes in the order of their rows.
constexpr std::array<ItemType, 8> kOutcomes{ItemType::normal, ItemType::rare, ItemType::epic,
                                            ItemType::legend, ItemType::item, ItemType::cash,
                                            ItemType::star,   ItemType::dia};

float ColumnX(int kind) { return kFirstColumnX + kColumnStep * static_cast<float>(kind); }
float RowY(int row) { return kFirstRowY - kRowStep * static_cast<float>(row); }

// "25%", "2.8%", "0.2%"; a share the box never gives reads "-".
std::string Percent(float share) {
    if (share <= 0) return "-";
    const float percent = share * 100;
    char text[16];
    // A percentage that would print as ".0" drops its decimal: 29.97 is 0.03 from 30 and reads
    // "30%", while 2.8 is 0.2 from 3 and keeps one place. A positive share under 0.05% therefore
    // reads "0%", which is distinct from the "-" of an impossible outcome.
    if (std::fabs(percent - std::round(percent)) < 0.05f)
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(percent)));
    else std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(percent));
    return text;
}

// The card screens' bold ink words and square pictures, in this panel's terms.
Label& AddText(Node& parent, std::string name, Vec3 at, Vec2 size, float fontSize,
               TextAlign align = TextAlign::Centre) {
    return AddCardText(parent, std::move(name), at, size, fontSize, kCardInk, align);
}

Image& AddPicture(Node& parent, std::string name, std::string picture, Vec3 at, float side) {
    return AddCardPicture(parent, std::move(name), std::move(picture), at, {side, side});
}

}  // namespace

BoxRewardInfoPanel::BoxRewardInfoPanel(Engine& engine) : Panel("BoxRewardInfoPanel", engine) {
    LayOutPanel(*this, kSize);
    titleText = &AddTitle(*this, kSize.y / 2 - 40);
    // The columns must be built before the boss rows: both append to boxTexts, and WhenShown
    // expects the names of the contents first.
    AddContentColumns();
    AddOutcomeRows();
    AddBossRows();
    AddCloseButton(*this);
}

// A column per kind of contents: the box, its name, how many items it holds, and a small
// frame for each card it always gives first.
void BoxRewardInfoPanel::AddContentColumns() {
    for (int kind = 0; kind < BoxContents::kKinds; ++kind) {
        // Dereferenced without a null check, so each kind below kKinds must have its contents, as
        // well as an entry in kBoxes.
        const BoxContents& contents = *BoxContents::Of(kind);
        const float x = ColumnX(kind);
        const std::string id = std::to_string(kind);
        AddPicture(*this, "box" + id, kBoxes[static_cast<size_t>(kind)], {x, kBoxY, 0}, 120);
        boxTexts.push_back(
            &AddText(*this, "boxText" + id, {x, kBoxNameY, 0}, {kColumnStep, 84}, 20));
        // Both bounds are shown one higher than they are stored: a stored 2 to 4 would read
        // "X3~5".
        AddText(*this, "cntText" + id, {x, kItemCntY, 0}, {kColumnStep, 50}, 32).text =
            "X" + std::to_string(contents.minCnt + 1) + "~" + std::to_string(contents.maxCnt + 1);
        const std::span<const ItemType> first = contents.FirstDraws();
        for (size_t i = 0; i < first.size(); ++i) {
            // The cat outcomes follow one another from ItemType::normal, so the distance from it
            // is the rarity and picks the frame. A currency or upgrade outcome among the first
            // draws would give a negative index.
            const int rarity = static_cast<int>(first[i]) - static_cast<int>(ItemType::normal);
            // Offsets are counted from the middle of the group: three cards get -1, 0 and 1, so
            // they sit at -33, 0 and 33 from the column's centre; two get -0.5 and 0.5, or 16.5 to
            // either side.
            const float centred = static_cast<float>(i) - static_cast<float>(first.size() - 1) / 2;
            AddPicture(*this, "first" + id + "_" + std::to_string(i),
                       kFrameSprites[static_cast<size_t>(rarity)],
                       {x + centred * 33, kFirstCardsY, 0}, 30);
        }
    }
}

// A row per outcome: its name with an icon, and its chance in each kind of box.
void BoxRewardInfoPanel::AddOutcomeRows() {
    static constexpr std::array<const char*, 3> kCurrencyIcons{"Sprite/cash", "Sprite/star",
                                                               "Sprite/dia"};
    for (int row = 0; row < static_cast<int>(kOutcomes.size()); ++row) {
        const float y = RowY(row);
        // Every other row is tinted to guide the eye across. The band is added first so that the
        // row's icon and words come after it among the children.
        if (row % 2 == 0) {
            Image& band = Add<Image>("band" + std::to_string(row));
            band.localPosition = {0, y, 0};
            band.size = {kInnerWidth, kRowStep};
            band.color = Color::Rgb(0x2b2233, 0.07f);
        }
        const ItemType outcome = kOutcomes[static_cast<size_t>(row)];
        const int index = static_cast<int>(outcome);
        const Vec3 label{kLabelX, y, 0};
        // Relies on ItemType placing the currencies and the upgrade card before the four cats.
        if (outcome >= ItemType::normal) {
            const int rarity = index - static_cast<int>(ItemType::normal);
            AddPicture(*this, "rarityIcon" + std::to_string(rarity),
                       kFrameSprites[static_cast<size_t>(rarity)], {kIconX, y, 0}, kIconSide);
            // WhenShown uses the position in rarityTexts as the rarity number, so kOutcomes must
            // keep the cats in rising rarity with the upgrade card after them.
            rarityTexts.push_back(&AddText(*this, "rarityText" + std::to_string(rarity), label,
                                           kLabelSize, 28, TextAlign::Left));
        } else if (outcome == ItemType::item) {
            AddPicture(*this, "upgradeIcon", CardSprite(24), {kIconX, y, 0}, kIconSide);
            // Named after the four rarities.
            rarityTexts.push_back(
                &AddText(*this, "rarityText4", label, kLabelSize, 28, TextAlign::Left));
        } else {
            // The outcome's own value is the index here, so cash, star and dia must be 0, 1 and 2
            // in ItemType.
            AddPicture(*this, "currencyIcon" + std::to_string(index),
                       kCurrencyIcons[static_cast<size_t>(index)], {kIconX, y, 0}, kIconSide);
            currencyTexts.push_back(&AddText(*this, "currencyText" + std::to_string(index),
                                             label, kLabelSize, 28, TextAlign::Left));
        }
        for (int kind = 0; kind < BoxContents::kKinds; ++kind)
            AddText(*this, "odds" + std::to_string(row) + "_" + std::to_string(kind),
                    {ColumnX(kind), y, 0}, {kColumnStep, 60}, 34)
                .text = Percent(BoxContents::Of(kind)->Share(outcome));
    }
}

// The boss boxes: the box, its name, then each kind it may open as with its chance.
void BoxRewardInfoPanel::AddBossRows() {
    Image& line = Add<Image>("bossLine");
    line.localPosition = {0, kBossRowY + 90, 0};
    line.size = {kInnerWidth, 4};
    line.color = Color::Rgb(0x2b2233, 0.25f);
    for (int boss = 0; boss < 2; ++boss) {
        const float y = kBossRowY - kBossRowStep * static_cast<float>(boss);
        const std::string id = std::to_string(boss);
        // Both boss boxes share one picture; only the name beside it tells them apart.
        AddPicture(*this, "bossBox" + id, "Sprite/box_boss", {kIconX + 10, y, 0}, 90);
        boxTexts.push_back(&AddText(*this, "bossText" + id, {kLabelX + 60, y, 0}, {250, 110},
                                    26, TextAlign::Left));
        int span = 0;
        // The boss boxes are kinds 4 and 5. ChoicesOf also fills span, the total that the chances
        // below are divided by.
        const std::span<const BoxContents::Choice> choices = BoxContents::ChoicesOf(4 + boss, span);
        int from = 0;
        for (size_t i = 0; i < choices.size(); ++i) {
            const BoxContents::Choice& choice = choices[i];
            const float x = kFirstChoiceX + kChoiceStep * static_cast<float>(i);
            AddPicture(*this, "choice" + id + "_" + std::to_string(i),
                       kBoxes[static_cast<size_t>(choice.type)], {x - 40, y, 0}, 84);
            // Each choice stores only the last draw number that selects it, so its share is the
            // distance from the previous choice's end. With a span of 100 and last values 59 and
            // 99, the first gets 59 + 1 - 0 = 60 draws and the second 99 + 1 - 60 = 40, shown as
            // 60% and 40%. The choices must be in ascending order of last.
            const int draws = choice.last + 1 - from;
            from = choice.last + 1;
            AddText(*this, "chance" + id + "_" + std::to_string(i), {x + 40, y, 0}, {100, 60}, 34)
                .text = Percent(static_cast<float>(draws) / static_cast<float>(span));
        }
    }
}

void BoxRewardInfoPanel::WhenShown() {
    Panel::WhenShown();
    const TextManager* texts = TextManager::Instance;
    // Without a text manager the labels keep whatever they showed before.
    if (!texts) return;
    titleText->text = texts->GetShop(kShopBoxContents);
    // The four kinds of contents, then the boss and chapter-boss boxes' own names.
    constexpr std::array<int, 6> kBoxNames{12, 13, 14, 15, 19, 20};
    for (size_t i = 0; i < boxTexts.size(); ++i) boxTexts[i]->text = texts->GetShop(kBoxNames[i]);
    for (size_t i = 0; i < rarityTexts.size(); ++i)
        rarityTexts[i]->text = texts->GetRarity(static_cast<int>(i));
    // These positions follow the order of the currency rows in kOutcomes: cash, star, dia.
    currencyTexts[0]->text = texts->GetOther(kOtherCash);
    currencyTexts[1]->text = texts->GetShop(kShopStars);
    currencyTexts[2]->text = texts->GetShop(kShopDiamonds);
}

}  // namespace ww
