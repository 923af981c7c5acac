// The reward-box screen: the player taps the closed box, it shakes faster and faster, a flash
// opens it, and each tap on OK reveals one more item, granted the moment it shows (or skip
// grants the rest at once); after the last one every item is laid out together, equal items
// on one tile. Box kinds (`boxid`): 0 normal, 1 gold, 2 diamond,
// 3 legend, 4 boss, 5 last boss; the boss boxes open as one of the first four.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/easing.h"
#include "platform/math.h"
#include "ui/panel.h"

namespace ww {

class Button;
class GameManager;
class Image;
class ItemResultPanel;
class Label;
struct MyInfo;

class BoxOpenPanel : public Panel {
public:
    static constexpr int kElements = 6;
    static constexpr int kBoxKinds = 6;
    static constexpr int kResultTiles = 9;  // the most items a box holds

    BoxOpenPanel(Engine& engine, GameManager& game);

    // The record's counter of unopened boxes of kind `id` (1 to 5), or null.
    static int* Counter(MyInfo& record, int id);

    // Shows the screen for a box of kind `id`; when it is already shown only the kind changes.
    void SetBoxID(int id);

    // The buttons: the closed box, OK for the next item (or the summary), and the two ways out.
    void BoxBtnClick();
    void NextBtnClick();
    void XBtnClick();
    void EndBtnClick();
    // Reveals every item left at once and goes to the summary.
    void SkipBtnClick();

    // Draw `openCnt` of content kind `kind`; a legend card is revealed at `legendVolume`.
    void DrawItem(int kind, float legendVolume);
    // The legend card's reveal: a spinning cover, a flash, then the card.
    void LegendProc(float volume);
    // Grants one outcome ("cash", "star", "dia" or a card id) and shows it on the reveal card
    // and the next summary tile.
    void GetItem(const std::string& itemid, int cnt);
    // Makes the draws the record's opening has left, granting them without showing them.
    void FinishOpening();

    int boxid = 0;
    int type = 0;       // the content kind the box opened as
    int cnt = 0;        // draws after the first
    int openCnt = 0;    // the draw on show
    int resultcnt = 0;  // summary tiles filled
    // Runs once when the screen next closes.
    std::function<void()> closeAction;

    // By element, the card of each rarity; the upgrade cards an upgrade outcome draws from.
    std::array<int, kElements> normalCats{};
    std::array<int, kElements> rareCats{};
    std::array<int, kElements> epicCats{};
    std::array<int, kElements> legendCats{};
    std::array<int, 4> items{24, 25, 26, 27};
    // By content kind, the copies a normal, rare and epic cat outcome grants
    // (from config/boxes.json).
    std::array<int, 3> normalCnt{1, 1, 1};
    std::array<int, 3> goldCnt{1, 1, 1};
    std::array<int, 3> diaCnt{1, 1, 1};
    std::array<int, 3> legendCnt{1, 1, 1};

    // Pictures: items by card id then cash, star, diamond; glows by rarity; closed boxes by
    // kind; box glows (normal and gold, diamond and legend, boss, last boss).
    std::vector<std::string> itemSprites;
    std::array<std::string, 4> itemlightSprites;
    std::array<std::string, kBoxKinds> boxSprites;
    std::array<std::string, 4> lightSprites;
    // Motion: item pop-up, legend cover spin, the shake's two sides, the glow's turn per
    // 0.2 s and the cover's turn (degrees).
    Ease scaleEase = Ease::OutBack;
    Ease rotEase = Ease::InOutCubic;
    Vec2 smallVec{0.3f, 0.3f};
    float leftVec = -14;
    float rightVec = 14;
    float rotVec = 9;
    float rot = 1080;

    Label* titleText = nullptr;
    Image* boxLight = nullptr;
    Button* boxBtn = nullptr;
    Label* tapText = nullptr;  // "Tap to open", pulsing under the closed box
    Image* itemImage = nullptr;
    Image* itemMaskObj = nullptr;
    Image* flash = nullptr;
    ItemResultPanel* itemResult = nullptr;
    Button* nextBtn = nullptr;
    Label* nextText = nullptr;
    Node* resultView = nullptr;
    std::vector<ItemResultPanel*> resultList;
    Button* endBtn = nullptr;
    Label* endText = nullptr;
    Button* skipBtn = nullptr;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void Build();
    void LoadCopies();
    const std::array<int, 3>& CopiesOf(int kind) const;
    // The end of the shaking: the first draw.
    void Opened();
    // The closed box tapped: its shaking, up to the first draw.
    Cor Shake();
    // A flash over the screen as the item picture pops up; the flash's fading.
    AnimId PopItem();
    // The legend card behind its spinning cover, until the card is shown.
    Cor CoveredLegend(float volume);
    // The cover has spun: the legend card itself.
    void RevealLegend(float volume);
    size_t DrawElement();
    int LegendCard();
    void ShowSummary();
    // The summary tile an item goes on: the one already showing the same item, else the next
    // free one; -1 once every tile is taken.
    int TileFor(const std::string& itemid);
    // The filled tiles in even rows of up to three, each row centred, the block in the middle.
    void LayOutTiles();
    void StopAnimations();

    GameManager& game_;
    bool silent_ = false;     // granting without the screen
    bool opening_ = false;    // draws made, summary not yet shown
    bool revealing_ = false;  // a legend card is behind the spinning cover
    bool skipping_ = false;   // the rest granted at once, onto the summary
    CorHandle flow_;          // the shaking or the legend card's reveal, whichever runs
    // By summary tile, the item it shows and the copies or amount gathered on it.
    std::vector<std::string> tileItems_;
    std::vector<int> tileCounts_;
};

}  // namespace ww
