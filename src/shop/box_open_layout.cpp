// The reward-box screen's settings and layout: the card lists, the pictures, the copies cat
// outcomes grant (config/boxes.json), and where the box, the reveal card and the summary sit.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "collection/card_art.h"
#include "collection/card_rules.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/json.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "shop/item_result_panel.h"
#include "ui/panel_layout.h"

namespace ww {

namespace {

constexpr Vec3 kStage{0, 110, 0};  // where the box, then each item, shows
constexpr float kBoxSide = 560;
constexpr float kItemSide = 440;
constexpr float kTileSide = 150;
constexpr int kTileColumns = 3;
constexpr Vec2 kTileSpacing{330, 400};
constexpr float kTilesCentreY = 30;
constexpr float kButtonY = -720;
constexpr Vec3 kTapTextAt{0, -300, 0};
constexpr Vec3 kSkipAt{370, kButtonY, 0};
constexpr int kMostCopies = 99;

// Everything made here is centred on kStage, so the glow, the item and its cover line up with the
// box and can take each other's place.
Image& AddStageImage(Node& panel, std::string name, float side) {
    Image& image = panel.Add<Image>(std::move(name));
    image.localPosition = kStage;
    image.size = {side, side};
    return image;
}

}  // namespace

BoxOpenPanel::BoxOpenPanel(Engine& engine, GameManager& game)
    : Panel("BoxOpenPanel", engine), game_(game) {
    onlyBtnClose = true;  // a tap beside the box must not throw the box away
    // Card ids run four to an element, with the rarity as the remainder: element 2 has cards 8, 9,
    // 10 and 11. GetItem reads the rarity back as card % 4, so both must change together.
    for (int e = 0; e < kElements; ++e) {
        const auto at = static_cast<size_t>(e);
        normalCats[at] = 4 * e;
        rareCats[at] = 4 * e + 1;
        epicCats[at] = 4 * e + 2;
        legendCats[at] = 4 * e + 3;
    }
    // Cards come first, so a card id is its own index. The currencies follow in a fixed order, as
    // GetItem looks for cash, star and dia at kCardCount + 0, 1 and 2.
    for (int card = 0; card < kCardCount; ++card) itemSprites.push_back(CardSprite(card));
    for (const char* currency : {"Sprite/cash", "Sprite/star", "Sprite/dia"})
        itemSprites.emplace_back(currency);
    // Indexed by rarity, 0 to 3, unlike the two lists below, which go by box kind and by LightOf's
    // result.
    itemlightSprites = {"Sprite/fx_clear_0", "Sprite/fx_clear_1", "Sprite/light_rays",
                        "Sprite/fx_union_2"};
    boxSprites = {"Sprite/box_normal", "Sprite/box_gold", "Sprite/box_diamond",
                  "Sprite/box_legend", "Sprite/box_boss", "Sprite/box_boss"};
    lightSprites = {"Sprite/light_rays", "Sprite/fx_union_1", "Sprite/fx_clear_2",
                    "Sprite/fx_union_2"};
    LoadCopies();
    Build();
}

// Each list holds whole numbers from 1 to 99; a missing or odd entry grants one copy.
void BoxOpenPanel::LoadCopies() {
    const Json config = engine.resources.ReadJsonObject("config/boxes.json");
    if (!config.is_object() || !config.contains("catCopies")) return;
    const Json& copies = config["catCopies"];
    // Pointers to the members let one loop fill all four lists. In each, the position is the
    // rarity (normal, rare, epic); legend cards have no entry because they are granted one at a
    // time.
    const std::pair<const char*, std::array<int, 3>*> lists[] = {
        {"normalCnt", &normalCnt}, {"goldCnt", &goldCnt}, {"diaCnt", &diaCnt},
        {"legendCnt", &legendCnt}};
    for (const auto& [key, list] : lists) {
        if (!copies.is_object() || !copies.contains(key) || !copies[key].is_array()) continue;
        const Json& values = copies[key];
        // Bounded by both sizes: surplus values are ignored, and a short list leaves the remaining
        // entries as they were.
        for (size_t i = 0; i < list->size() && i < values.size(); ++i) {
            if (!values[i].is_number_integer()) continue;
            // Read as 64 bits and checked before narrowing; otherwise 4294967297 could wrap to 1
            // and pass as valid.
            const auto copiesOf = values[i].get<std::int64_t>();
            if (copiesOf >= 1 && copiesOf <= kMostCopies) (*list)[i] = static_cast<int>(copiesOf);
        }
    }
}

// Children added later lie over earlier ones, so the order here is the layering: backdrop, glow,
// box, item, cover, buttons, summary, then the flash over them all, with only the close button
// above it.
void BoxOpenPanel::Build() {
    localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2, 0};
    size = kCanvasSize;
    Image& body = Add<Image>("body");
    body.size = kCanvasSize;
    body.color = Color::Rgb(0x2b2233, 0.92f);
    body.raycastTarget = true;
    engine.scene.PinToScreen(body, ScreenEdge::Whole);
    titleText = &AddTitle(*this, 740);

    boxLight = &AddStageImage(*this, "boxLight", 1000);
    itemResult = &Add<ItemResultPanel>("itemResult", engine, kItemSide);
    itemResult->localPosition = kStage;
    itemResult->picture->SetShown(false);  // the screen's own item picture pops up instead
    itemResult->okBtn->SetShown(false);
    boxBtn = &Add<Button>("boxBtn");
    boxBtn->localPosition = kStage;
    boxBtn->size = {kBoxSide, kBoxSide};
    boxBtn->onClick = [this] { BoxBtnClick(); };
    tapText = &Add<Label>("tapText");
    tapText->localPosition = kTapTextAt;
    tapText->size = {900, 90};
    tapText->fontSize = 60;
    tapText->bold = true;
    tapText->color = Color::Rgb(0xfff4d6);
    itemImage = &AddStageImage(*this, "itemImage", kItemSide);
    itemMaskObj = &AddStageImage(*this, "itemMaskObj", kItemSide);
    itemMaskObj->picture = "Sprite/card_back";
    // With a side of 440 this makes the cover 396 by 528, replacing the square size AddStageImage
    // gave it.
    itemMaskObj->size = {kItemSide * 0.9f, kItemSide * 1.2f};  // the card's 3:4

    Button& next = AddButton(*this, "nextBtn", "Sprite/btn_yellow", {0, kButtonY, 0}, &nextText);
    nextBtn = &next;
    nextBtn->size = {400, 160};
    nextBtn->onClick = [this] { NextBtnClick(); };

    resultView = &Add<Node>("resultView");
    // The tiles are made once and reused by each opening. TileFor hands them out in this order,
    // one per different item, and gives none once they run out.
    for (int i = 0; i < kResultTiles; ++i) {
        auto& tile = resultView->Add<ItemResultPanel>("resultTile" + std::to_string(i), engine,
                                                      kTileSide);
        tile.isSound = true;  // the summary chimes once for all of them
        tile.openEase = scaleEase;
        tile.okBtn->SetShown(false);
        resultList.push_back(&tile);
    }
    // A child of resultView, so it appears and disappears with the summary, in the very place
    // nextBtn had.
    endBtn = &AddButton(*resultView, "endBtn", "Sprite/btn_yellow", {0, kButtonY, 0}, &endText);
    endBtn->size = {400, 160};
    endBtn->onClick = [this] { EndBtnClick(); };
    // Beside OK while the items come one by one: a round yellow button the eye finds.
    skipBtn = &Add<Button>("skipBtn");
    skipBtn->picture = "Sprite/icon_skip";
    skipBtn->localPosition = kSkipAt;
    skipBtn->size = {150, 150};
    skipBtn->onClick = [this] { SkipBtnClick(); };

    flash = &Add<Image>("flash");
    flash->size = kCanvasSize;
    engine.scene.PinToScreen(*flash, ScreenEdge::Whole);
    AddCloseButton(*this).onClick = [this] { XBtnClick(); };
}

// Needs the final resultcnt, so it runs from ShowSummary after the last draw. Only filled tiles
// are placed, and the block stays centred however many there are.
void BoxOpenPanel::LayOutTiles() {
    const int filled = std::min(resultcnt, kResultTiles);
    // Rounds up, so a partly filled row counts: 7 tiles give (7 + 2) / 3 = 3 rows.
    const int rows = (filled + kTileColumns - 1) / kTileColumns;
    for (int i = 0; i < filled; ++i) {
        const int row = i / kTileColumns;
        const int inRow = std::min(kTileColumns, filled - row * kTileColumns);
        // A short last row is centred by its own length. Of 5 tiles the second row holds 2, at
        // columns -0.5 and 0.5, so x is -165 and 165.
        const float column = static_cast<float>(i % kTileColumns) -
                             static_cast<float>(inRow - 1) / 2;
        // Subtracted below because y grows upwards: two rows lie at -0.5 and 0.5 from the middle,
        // which puts the first at y 230 and the second at -170.
        const float rowFromMiddle = static_cast<float>(row) - static_cast<float>(rows - 1) / 2;
        resultList[static_cast<size_t>(i)]->localPosition = {
            column * kTileSpacing.x, kTilesCentreY - rowFromMiddle * kTileSpacing.y, 0};
    }
}

}  // namespace ww
