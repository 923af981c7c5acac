// The real game on a chosen record with the collection at hand: its panels by name, the
// words of the current language, and opening a card's panel as the player does.
#pragma once

#include <string>

#include "board/support/board_fixture.h"
#include "collection/card_desc_panel.h"
#include "collection/card_panel.h"
#include "collection/cat_panel.h"
#include "platform/label.h"
#include "ui/text_manager.h"

namespace ww {

class CollectionTest : public BoardTest {
protected:
    CatPanel& Screen() const { return *game->collection.catPanel; }
    CardDescPanel& CatDesc() const { return *Screen().descPanel; }
    CardDescPanel& ItemDesc() const { return *Screen().itemdescPanel; }
    CardData& Card(int id) const { return game->myInfo.cardDatas[id]; }
    static std::string Upgrade(int index) { return TextManager::Instance->GetUpgrade(index); }

    // The collection from the top bar, sprung open.
    void OpenScreen() {
        game->CatBtnClick();
        Wait(0.4);
    }
    // A card's panel from its tile: the screen moves to the card's page first.
    CardDescPanel& OpenCard(int id) {
        if (!Screen().Shown()) OpenScreen();
        Screen().ContentXMove(id >= 24 ? 0 : id / 4 + 1);
        Wait(1.1);
        Tap(*Screen().cardPanels[id]);
        Wait(0.4);
        return id >= 24 ? ItemDesc() : CatDesc();
    }
    std::vector<std::string> OpenPanels() const {
        std::vector<std::string> names;
        for (const Panel* panel : game->panels.Open()) names.push_back(panel->Name());
        return names;
    }
};

}  // namespace ww
