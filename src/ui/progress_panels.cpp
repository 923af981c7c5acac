// The panels that follow the player's way through the campaign, made once on the panel
// layer: the chapter screen, the one-time hints and the rebirth.
#include "battle/chapter_panel.h"
#include "bonus/rebirth_panel.h"
#include "core/game_manager.h"
#include "platform/layer.h"
#include "ui/tutorial_panel.h"

namespace ww {

void GameManager::BuildProgressPanels(Layer& layer) {
    chapterPanel = &panels.Add<ChapterPanel>(layer, engine, *this);
    tutorial.tutorialPanel = &panels.Add<TutorialPanel>(layer, engine);
    bonus.rebirthPanel = &panels.Add<RebirthPanel>(layer, engine, *this, shop.boxOpenPanel);
}

}  // namespace ww
