// The one-time hint pop-up: a picture with a title and a few lines on a rule of the game, or a
// boss introduction with the boss's picture over its element's glow. Shown once per hint; the
// record's hint flags remember which have been seen.
#pragma once

#include <string>
#include <vector>

#include "ui/panel.h"

namespace ww {

class Image;
class Label;

struct TutorialData {
    std::string sprite;
};

struct BossData {
    std::string bossFillSprite;
    std::string bossSprite;
};

class TutorialPanel : public Panel {
public:
    static constexpr int kHints = 3;
    static constexpr int kBosses = 6;

    explicit TutorialPanel(Engine& engine);

    // Hint `id`: 0 enemy elements, 1 levelling cats, 2 a full summoning board.
    void SetInfo(int id);
    // Boss introduction `id`: the fire, poison, ice, wind, electric and dark bosses.
    void SetBoss(int id);

    int id = 0;
    Image* itemImage = nullptr;
    Label* titleText = nullptr;
    Label* descText = nullptr;
    Label* okText = nullptr;
    std::vector<TutorialData> tutorialDatas;
    std::vector<BossData> bossDatas;
    Image* bossFillImage = nullptr;
    Image* bossImage = nullptr;

protected:
    void WhenShown() override;
};

}  // namespace ww
