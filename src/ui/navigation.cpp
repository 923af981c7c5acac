// Getting around: the back key and the top-bar buttons.
#include "battle/chapter_panel.h"
#include "collection/cat_panel.h"
#include "core/game_manager.h"
#include "platform/dropdown.h"
#include "shop/shop_panel.h"
#include "ui/audio_manager.h"
#include "ui/game_close_panel.h"
#include "ui/setting_panel.h"

namespace ww {

// With nothing open the back key asks whether to quit.
void GameManager::EscBtnClick() {
    if (Panel* target = panels.BackTarget()) target->OnBackKey();
    else home.gameClosePanel->Show();
}

bool GameManager::TopBarOpen() const { return myInfo.rebirthCnt > 0 || myInfo.stage > 3; }

namespace {

// A top-bar button's common steps: closed early in the first run, else the click sound
// and its panel (when that screen is part of the game).
void OpenFromTopBar(const GameManager& game, Panel* panel) {
    if (!game.TopBarOpen()) return;
    PlayEffect("Button");
    if (panel) panel->Show();
}

}  // namespace

void GameManager::CatBtnClick() { OpenFromTopBar(*this, collection.catPanel); }
void GameManager::ShopBtnClick() {
    if (!TopBarOpen()) return;
    PlayEffect("Button");
    OpenShopAt(*this, ShopPanel::kDailyPage);
}
void GameManager::ChapterBtnClick() { OpenFromTopBar(*this, home.chapterPanel); }
void GameManager::SettingBtnClick() {
    // The choice shown is the stored one, whatever the last visit left in the list.
    if (home.settingPanel && TopBarOpen())
        home.settingPanel->dropdown->SetValue(engine.settings.GetInt("language", 0));
    OpenFromTopBar(*this, home.settingPanel);
}

}  // namespace ww
