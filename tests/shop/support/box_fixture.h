// The game with its box screen at hand: open a box, tap through it item by item, and read
// what each item was from the reveal card's name, which the fixture's tables write as
// "English:cat3", "English:upgrade1", "English:other38" (cash), "English:shop1" (stars),
// "English:shop2" (diamonds).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "shop/item_result_panel.h"
#include "ui/support/game_fixture.h"

namespace ww {

class BoxFixture : public GameFixture {
public:
    BoxFixture() : panel(*game->shop.boxOpenPanel) {}

    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60))); }

    // Shows the screen for a box of kind `boxid` and lets it spring open.
    void ShowBox(int boxid) {
        panel.SetBoxID(boxid);
        Seconds(0.4f);
    }
    // Taps the closed box and waits out the shaking: the first item is on show.
    void TapBox() {
        Tap(*panel.boxBtn);
        Seconds(3.5f);
    }
    // Taps OK and waits until the next item (a legend card after its reveal) or the summary
    // is on show.
    void TapNext() {
        Tap(*panel.nextBtn);
        Seconds(0.5f);
        while (panel.nextBtn->Shown() && !panel.nextBtn->interactable) Frames(1);
    }
    bool SummaryShown() const { return panel.resultView->ShownInHierarchy(); }
    // The name on the reveal card.
    std::string Shown() const { return panel.itemResult->nameText->text; }
    // The card on the reveal card, or -1 for cash, stars and diamonds.
    int ShownCard() const {
        const std::string name = Shown();
        for (const char* group : {"cat", "upgrade"}) {
            const std::string prefix = std::string("English:") + group;
            if (name.rfind(prefix, 0) == 0)
                return std::stoi(name.substr(prefix.size())) + (group[0] == 'u' ? 24 : 0);
        }
        return -1;
    }
    // Opens the box on show to its summary; what each item was, in order.
    std::vector<std::string> OpenToTheEnd() {
        TapBox();
        std::vector<std::string> items{Shown()};
        for (TapNext(); !SummaryShown(); TapNext()) items.push_back(Shown());
        return items;
    }
    int ShownTiles() const {
        int shown = 0;
        for (const ItemResultPanel* tile : panel.resultList) shown += tile->Shown();
        return shown;
    }

    BoxOpenPanel& panel;
};

}  // namespace ww
