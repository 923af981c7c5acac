// The boss's big hit-point bar under the top bar: its element's badge, its name and what is
// left of its hit points, shown while a boss walks the path. It mirrors the bar over the boss,
// so it moves exactly as the rules move that one, in whole percent.
#pragma once

#include <string>

#include "numbers/number_format.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/node.h"

namespace ww {

class Enemy;

class BossBar : public Node {
public:
    static constexpr Vec3 kCentrePx{540, 1500, 0};

    BossBar();

    // Shows the bar for `boss` while it is in play, named `name`, with its element's badge;
    // hides it otherwise.
    void Refresh(const Enemy& boss, const std::string& name, const std::string& badge,
                 const NumberSymbols& numberSymbol);

    Image* badgeImage = nullptr;
    Image* fillImage = nullptr;
    Label* nameText = nullptr;
    Label* hpText = nullptr;
};

}  // namespace ww
