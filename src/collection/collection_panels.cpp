// The collection's panels, made once on the panel layer and wired to one another: the
// screen, its two detail panels with the dialogs they open, and the new-cat pop-up.
#include "collection/card_desc_panel.h"
#include "collection/cat_change_panel.h"
#include "collection/cat_panel.h"
#include "collection/dia_levelup_panel.h"
#include "collection/levelup_result_panel.h"
#include "collection/new_cat_panel.h"
#include "collection/sell_panel.h"
#include "core/game_manager.h"
#include "platform/layer.h"

namespace ww {

void GameManager::BuildCollectionPanels(Layer& layer) {
    CatPanel& screen = panels.Add<CatPanel>(layer, engine, *this);
    const CardDescPanel::Dialogs dialogs{panels.Add<DiaLevelupPanel>(layer, engine, screen),
                                         panels.Add<LevelupResultPanel>(layer, engine),
                                         panels.Add<SellPanel>(layer, engine, *this, screen)};
    screen.descPanel = &panels.Add<CardDescPanel>(layer, "CardDescPanel", engine, *this, screen,
                                                  dialogs, CardDescPanel::Cards::Cats);
    screen.itemdescPanel =
        &panels.Add<CardDescPanel>(layer, "ItemDescPanel", engine, *this, screen, dialogs,
                                   CardDescPanel::Cards::Upgrades);
    screen.descPanel->catChangePanel =
        &panels.Add<CatChangePanel>(layer, engine, *this, screen, *screen.descPanel);
    collection.catPanel = &screen;
    collection.newCatPanel = &panels.Add<NewCatPanel>(layer, engine, *this);
}

}  // namespace ww
