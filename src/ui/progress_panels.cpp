// The panels that follow the player's way through the campaign, made once on the panel
// layer: the chapter screen, the one-time hints and the rebirth.
#include "battle/chapter_panel.h"
#include "bonus/rebirth_panel.h"
#include "core/game_manager.h"
#include "platform/layer.h"
#include "ui/tutorial_panel.h"

namespace ww {

void GameManager::BuildProgressPanels(Layer& layer) {
    chapterPanel = &layer.Add<ChapterPanel>(engine, *this);
    tutorial.tutorialPanel = &layer.Add<TutorialPanel>(engine);
    rebirthPanel = &layer.Add<RebirthPanel>(engine, *this, boxOpenPanel);
}

}  // namespace ww
