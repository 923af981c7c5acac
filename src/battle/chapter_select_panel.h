// One card of the chapter row: the chapter's ground, its name and stage span, the player's
// progress through it and a lock until the player gets there. Touching the current chapter's
// card closes the chapter screen.
#pragma once

#include "platform/button.h"

namespace ww {

class ChapterPanel;
class GameManager;
class Label;

class ChapterSelectPanel : public Button {
public:
    static constexpr Vec2 kSize{420, 1000};  // canvas pixels

    ChapterSelectPanel(ChapterPanel& chapterPanel, GameManager& game, int chapter);

    // Span, lock and progress from the record, as when the card comes into sight.
    void Refresh();
    void OnPointerDown();

    Label* nameText = nullptr;
    Label* progressText = nullptr;
    Label* stageText = nullptr;
    Image* groundImage = nullptr;
    Image* progressImage = nullptr;
    Image* lockImage = nullptr;
    int startStage = 0;
    int endStage = 0;
    int chapter = 0;

private:
    ChapterPanel& chapterPanel_;
    GameManager& game_;
};

}  // namespace ww
