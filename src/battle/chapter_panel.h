// The chapter screen: a row of chapter cards that scrolls sideways, a frame on the current
// chapter's card, and the chapter change the game shows after the boss that ends a chapter
// (the row slides to the next card and, a second after it arrives, that chapter begins).
#pragma once

#include <functional>
#include <vector>

#include "ui/panel.h"

namespace ww {

class ChapterSelectPanel;
class GameManager;
class Image;
class Label;
class ScrollStrip;

class ChapterPanel : public Panel {
public:
    static constexpr int kChapterCount = 21;  // one card per chapter map

    ChapterPanel(Engine& engine, GameManager& game);

    // The row position that brings chapter `c` into view.
    static float ScrollPosition(int c);

    void xBtnClick();
    // Shown by the game after a chapter's last boss: slides on to the next chapter.
    void OpenNextChapter();
    // Row to 0, a 1 s slide to chapter `id`, 1 s more, then the chapter and its map change.
    void ContentXMove(int id);
    void TextSet();

    // The row's horizontal position: 0 at its start, negative as it scrolls on.
    float ContentX() const;
    void SetContentX(float x);
    // The card of `chapter`, or null.
    ChapterSelectPanel* CardOf(int chapter) const;

    std::vector<ChapterSelectPanel*> chapterSelectPanels;
    ScrollStrip* content = nullptr;
    Image* outLineObj = nullptr;
    Label* titleText = nullptr;
    std::vector<Label*> chapterNameText;
    // Runs once when the screen next closes (the stage flow's review request).
    std::function<void()> action;

protected:
    void WhenShown() override;
    void EveryFrame() override;
    void WhenHidden() override;

private:
    void FrameCurrentCard();

    GameManager& game_;
};

}  // namespace ww
