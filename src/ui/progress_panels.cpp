// The panels that follow the player's way through the campaign, made once on the panel
// layer: the chapter screen, the one-time hints and the rebirth.
#include "battle/chapter_panel.h"
#include "bonus/rebirth_panel.h"
#include "core/game_manager.h"
#include "platform/layer.h"
#include "ui/tutorial_panel.h"
#include "ui/ui_steps.h"

namespace ww {

void BuildProgressPanels(GameManager& gm, Layer& layer) {
    gm.home.chapterPanel = &gm.panels.Add<ChapterPanel>(layer, gm.engine, gm);
    gm.tutorial.tutorialPanel = &gm.panels.Add<TutorialPanel>(layer, gm.engine);
    gm.bonus.rebirthPanel =
        &gm.panels.Add<RebirthPanel>(layer, gm.engine, gm, gm.shop.boxOpenPanel);
}

}  // namespace ww
