// The collection's panels, made once on the panel layer and wired to one another: the
// screen, its two detail panels with the dialogs they open, and the new-cat pop-up.
#include "collection/collection_panels.h"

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

void BuildCollectionPanels(GameManager& gm, Layer& layer) {
    PanelStack& panels = gm.panels;
    Engine& engine = gm.engine;
    CatPanel& screen = panels.Add<CatPanel>(layer, engine, gm);
    const CardDescPanel::Dialogs dialogs{panels.Add<DiaLevelupPanel>(layer, engine, screen),
                                         panels.Add<LevelupResultPanel>(layer, engine),
                                         panels.Add<SellPanel>(layer, engine, gm, screen)};
    screen.descPanel = &panels.Add<CardDescPanel>(layer, "CardDescPanel", engine, gm, screen,
                                                  dialogs, CardDescPanel::Cards::Cats);
    screen.itemdescPanel =
        &panels.Add<CardDescPanel>(layer, "ItemDescPanel", engine, gm, screen, dialogs,
                                   CardDescPanel::Cards::Upgrades);
    screen.descPanel->catChangePanel =
        &panels.Add<CatChangePanel>(layer, engine, gm, screen, *screen.descPanel);
    gm.collection.catPanel = &screen;
    gm.collection.newCatPanel = &panels.Add<NewCatPanel>(layer, engine, gm);
}

}  // namespace ww
