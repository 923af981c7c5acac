// The test build's shortcuts to screens and progress that take long to reach in play: the
// review prompt, an interrupted legend opening, skipping the rebirth's boxes, every cat, a
// handful of stars, a jump far into the campaign, and the full reset back to a new player.
// A column of small buttons in debug builds; nothing in the game calls them.
#include <climits>
#include <iterator>

#include "bonus/debug_mode.h"
#include "collection/card_rules.h"
#include "core/game_manager.h"
#include "shop/box_open_panel.h"
#include "ui/debug_button.h"
#include "ui/review_panel.h"
#include "ui/ui_steps.h"

namespace ww {

namespace {

constexpr int kAllElements = 6;

// Each shortcut is captioned with its own name.
constexpr DebugButtonLook kShortcut{{156, 68}, {150, 64}, 24};

}  // namespace

void GameManager::ReviewTest() {
    if (home.reviewPanel) home.reviewPanel->Show();
}

void GameManager::itemTest() {
    myInfo.openItem = {3, 0, 8};
    CheckItem();
}

void GameManager::boxSkipBtn() {
    myInfo.legendBoxCnt = 0;
    if (shop.boxOpenPanel) shop.boxOpenPanel->Hide();
}

void GameManager::openAllCat() {
    for (int id = 0; id < kFirstUpgradeCard; ++id)
        if (CardData* card = GetCardData(id); card && card->curCnt <= INT_MAX - 100)
            card->curCnt += 100;
    myInfo.unlockedTypeCnt = kAllElements;
}

void GameManager::starTest() { StarProc(100); }

void GameManager::stage999() {
    myInfo.stage = 1000;
    myInfo.chapter = 10;
}

void BuildProgressDebug(GameManager& gm, Node& screen) {
    if (!gm.engine.debugControls) return;
    // The shortcuts fold away behind one corner button, so they hide nothing of the game
    // until a tester asks for them.
    Node& column = screen.Add<Node>("TutorialDebug");
    column.SetShown(false);
    AddDebugButton(screen, "shortcuts", "shortcuts", {990, 40, 0}, kShortcut,
                   [&column] { column.SetShown(!column.Shown()); });
    const struct {
        const char* name;
        void (GameManager::*click)();
    } buttons[] = {{"ReviewTest", &GameManager::ReviewTest}, {"itemTest", &GameManager::itemTest},
                   {"boxSkipBtn", &GameManager::boxSkipBtn}, {"openAllCat", &GameManager::openAllCat},
                   {"starTest", &GameManager::starTest},     {"stage999", &GameManager::stage999},
                   {"InitBtn", &GameManager::InitBtnClick}};
    for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i) {
        // Two columns right of the summon button, above the corner button.
        const Vec3 at{i % 2 == 0 ? 830.0f : 990.0f, 280.0f - 80.0f * static_cast<float>(i / 2), 0};
        auto click = buttons[i].click;
        AddDebugButton(column, buttons[i].name, buttons[i].name, at, kShortcut,
                       [&gm, click] { (gm.*click)(); });
    }
}

}  // namespace ww
