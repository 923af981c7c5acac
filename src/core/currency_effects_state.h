// What the currency effects keep while the game runs: where flying cash heads, the layer the
// effects play on (floating cash amounts are pooled copies put there), the "+amount" texts by
// the shop button with their currency icon, the icon bursts, the pictures of cash, star and
// diamond, the two headlines (the first for English and Korean), the effects' easings and the
// cash still on its way to the counter.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/flying_cash.h"
#include "platform/easing.h"

namespace ww {

class Image;
class Label;
class Node;

struct CurrencyEffectsState {
    Node* cashPos = nullptr;
    Node* currencyEffects = nullptr;
    Label* shopValueText = nullptr;
    Image* shopValueIcon = nullptr;
    Label* starValueText = nullptr;
    std::vector<Image*> flyObjs;
    std::vector<Image*> starObjs;
    std::array<std::string, 3> moneySprites{"Sprite/cash", "Sprite/star", "Sprite/dia"};
    Label* bigText = nullptr;
    Label* bigText2 = nullptr;
    Ease plusCashEase = Ease::OutCubic;
    Ease CashEase = Ease::OutQuad;
    Ease flyEase = Ease::OutCubic;
    Ease flyEase2 = Ease::InQuad;
    // Paid when its effect ends, or earlier by PayFlyingCash.
    FlyingCash cashInFlight;
};

}  // namespace ww
