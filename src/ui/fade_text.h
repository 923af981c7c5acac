// The floating damage number over a hit enemy: it rises, waits, fades and gives itself back
// to its pool. Its colour comes from a table by element number (0 for plain or halved damage).
// The node itself and seven `outline` children draw the number in dark ink all around its child
// `number`, which draws it in colour: an outlined number that reads on every ground.
#pragma once

#include <array>
#include <string>

#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/label.h"

namespace ww {

class FadeText : public Label {
public:
    static constexpr float kRiseUnits = 0.4f;  // world units, turned into canvas pixels

    FadeText(Engine& engine, Ease ease);

    // The number and its colour; an element number outside the table reads as 0.
    void SetInfo(const std::string& str, int type);

    // By element number: plain white, then fire, poison, ice, wind, electric, dark.
    std::array<Color, 7> colors{Color::White(),        Color::Rgb(0xff6b3d), Color::Rgb(0x8bd346),
                                Color::Rgb(0x5ec8f2), Color::Rgb(0x7fe0c2), Color::Rgb(0xffd93b),
                                Color::Rgb(0xb48cff)};
    Label* number = nullptr;  // the coloured copy
    std::array<Label*, 7> outline{};  // dark copies around it

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    Engine& engine_;
    Ease ease_;
};

}  // namespace ww
