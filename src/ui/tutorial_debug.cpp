// The test build's shortcuts to screens and progress that take long to reach in play: the
// review prompt, an interrupted legend opening, skipping the rebirth's boxes, every cat, a
// handful of stars and a jump far into the campaign. A column of small buttons in debug
// builds; nothing in the game calls them.
#include <climits>
#include <functional>
#include <string>

#include "bonus/debug_mode.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "ui/review_panel.h"

namespace ww {

namespace {

constexpr int kCatCards = 24;
constexpr int kAllElements = 6;

Button& AddDebugButton(Node& parent, const std::string& name, Vec3 at, std::function<void()> click) {
    Button& button = parent.Add<Button>(name);
    button.picture = "Sprite/btn_grey";
    button.localPosition = at;
    button.size = {156, 68};
    button.onClick = std::move(click);
    Label& label = button.Add<Label>("text");
    label.text = name;  // a test build's label, never translated
    label.size = {150, 64};
    label.fontSize = 24;
    label.bold = true;
    return button;
}

}  // namespace

void GameManager::ReviewTest() {
    if (reviewPanel) reviewPanel->Show();
}

void GameManager::itemTest() {
    myInfo.openItem = {3, 0, 8};
    CheckItem();
}

void GameManager::boxSkipBtn() {
    myInfo.legendBoxCnt = 0;
    if (boxOpenPanel) boxOpenPanel->Hide();
}

void GameManager::openAllCat() {
    for (int id = 0; id < kCatCards; ++id)
        if (CardData* card = GetCardData(id); card && card->curCnt <= INT_MAX - 100)
            card->curCnt += 100;
    myInfo.unlockedTypeCnt = kAllElements;
}

void GameManager::starTest() { StarProc(100); }

void GameManager::stage999() {
    myInfo.stage = 1000;
    myInfo.chapter = 10;
}

void GameManager::BuildProgressDebug(Node& screen) {
    if (!engine.debugControls) return;
    // The shortcuts fold away behind one corner button, so they hide nothing of the game
    // until a tester asks for them.
    Node& column = screen.Add<Node>("TutorialDebug");
    column.SetShown(false);
    AddDebugButton(screen, "shortcuts", {990, 40, 0},
                   [&column] { column.SetShown(!column.Shown()); });
    const struct {
        const char* name;
        void (GameManager::*click)();
    } buttons[] = {{"ReviewTest", &GameManager::ReviewTest}, {"itemTest", &GameManager::itemTest},
                   {"boxSkipBtn", &GameManager::boxSkipBtn}, {"openAllCat", &GameManager::openAllCat},
                   {"starTest", &GameManager::starTest},     {"stage999", &GameManager::stage999}};
    for (int i = 0; i < 6; ++i) {
        // Two columns right of the summon button, above the corner button.
        const Vec3 at{i % 2 == 0 ? 830.0f : 990.0f, 280.0f - 80.0f * static_cast<float>(i / 2), 0};
        auto click = buttons[i].click;
        AddDebugButton(column, buttons[i].name, at, [this, click] { (this->*click)(); });
    }
}

}  // namespace ww
