// The six pictures the player may put behind the board: which picture each background id
// shows, which one is in use (the "BG" setting), and what the locked ones cost
// (config/backgrounds.json). Background 0 is owned from the start.
#pragma once

#include <array>
#include <string>

#include "platform/resources.h"
#include "platform/settings.h"

namespace ww {

inline constexpr int kBackgroundCount = 6;
inline constexpr const char* kBackgroundSetting = "BG";

// Background id -> its picture ("Sprite/bg_garden"); an id outside 0-5 gives background 0's.
std::string BackgroundSprite(int id);
// The background in use: the "BG" setting, 0 when it is unset or names no background.
int BackgroundInUse(const KeyValueSettings& settings);

// What a background costs: `priceType` 0 stars, 1 diamonds.
struct BackgroundPrice {
    int price = 0;
    int priceType = 0;
};

struct BackgroundPrices {
    std::array<BackgroundPrice, kBackgroundCount> prices{};
    // Empty when the file was read whole; otherwise what was wrong with it, for the player's
    // notice and the runner's state. The built-in prices stand in for what could not be read.
    std::string problem;
};

// Reads config/backgrounds.json: {"backgrounds": [{"price": 3000, "priceType": 0}, ...]}, six
// entries in background order. A missing file, a broken one, or an entry with a negative
// price or a price type other than 0 and 1 keeps the built-in price of that background.
BackgroundPrices LoadBackgroundPrices(const Resources& resources);

}  // namespace ww
