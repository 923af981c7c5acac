/*
 * Jumps to screens and progress by writing the player's record or calling the game's own steps,
 * and builds the buttons for it. BuildProgressDebug hangs one button per shortcut on a hidden
 * column, which a corner button outside that column folds in and out. Without debug controls it
 * adds no node, but the shortcuts can still be called directly.
 */
#include "ui/tutorial_debug.h"

#include <climits>
#include <iterator>

#include "bonus/debug_mode.h"
#include "collection/card_rules.h"
#include "core/game_manager.h"
#include "shop/box_open_panel.h"
#include "ui/debug_button.h"
#include "ui/review_panel.h"

namespace ww {

namespace {

constexpr int kAllElements = 6;

// Each shortcut is captioned with its own name.
constexpr DebugButtonLook kShortcut{{156, 68}, {150, 64}, 24};

}  // namespace

void ReviewTest(GameManager& gm) {
    if (gm.home.reviewPanel) gm.home.reviewPanel->Show();
}

void itemTest(GameManager& gm) {
    gm.myInfo.openItem = {3, 0, 8};
    gm.CheckItem();
}

void boxSkipBtn(GameManager& gm) {
    gm.myInfo.legendBoxCnt = 0;
    if (gm.shop.boxOpenPanel) gm.shop.boxOpenPanel->Hide();
}

void openAllCat(GameManager& gm) {
    // A card whose count is within 100 of INT_MAX is skipped, so the addition cannot overflow; an
    // id without a card is skipped too.
    for (int id = 0; id < kFirstUpgradeCard; ++id)
        if (CardData* card = gm.GetCardData(id); card && card->curCnt <= INT_MAX - 100)
            card->curCnt += 100;
    gm.myInfo.unlockedTypeCnt = kAllElements;
}

void starTest(GameManager& gm) { gm.StarProc(100); }

void stage999(GameManager& gm) {
    gm.myInfo.stage = 1000;
    gm.myInfo.chapter = 10;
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
        void (*click)(GameManager&);
    } buttons[] = {{"ReviewTest", ReviewTest},
                   {"itemTest", itemTest},
                   {"boxSkipBtn", boxSkipBtn},
                   {"openAllCat", openAllCat},
                   {"starTest", starTest},
                   {"stage999", stage999},
                   {"InitBtn", [](GameManager& game) { game.InitBtnClick(); }}};
    // Button i = 5 goes right, third row: x 990, y 280 - 160 = 120. The seventh, i = 6, lands at
    // 830, 40 beside the corner button; an eighth would cover that one at 990, 40.
    for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i) {
        // Two columns right of the summon button, above the corner button.
        const Vec3 at{i % 2 == 0 ? 830.0f : 990.0f, 280.0f - 80.0f * static_cast<float>(i / 2), 0};
        // Copied by value into the handler, since the table is gone when a tap comes.
        auto click = buttons[i].click;
        AddDebugButton(column, buttons[i].name, buttons[i].name, at, kShortcut,
                       [&gm, click] { click(gm); });
    }
}

}  // namespace ww
