// The pop-up that celebrates a new card level: the card in a turning light, its new level
// and the OK button.
#pragma once

#include <string>

#include "ui/panel.h"

namespace ww {

class Image;
class Label;

class LevelupResultPanel : public Panel {
public:
    explicit LevelupResultPanel(Engine& engine);

    void SetInfo(const std::string& sprite, int level);

    Image* cardImage = nullptr;
    Label* levelText = nullptr;
    Label* okText = nullptr;
    Image* lightImage = nullptr;
    Vec3 rotVec{0, 0, -12};  // the light's turn every 0.2 s

protected:
    void WhenShown() override;
    void WhenHidden() override;
};

}  // namespace ww
