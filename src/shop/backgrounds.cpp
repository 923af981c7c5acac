/*
 * Turns a background id, the saved setting and the price file into values the panels can use
 * without further checks. An unusable id falls back to background 0, and an unusable price to the
 * built-in one, with the reason kept as text.
 */
#include "shop/backgrounds.h"

#include <climits>

#include "shop/shop_config.h"

namespace ww {

namespace {

// Indexed by background id, as is the price table below, so the order of both must stay in step.
constexpr std::array<const char*, kBackgroundCount> kSprites{
    "Sprite/bg_garden",  "Sprite/bg_sunset",     "Sprite/bg_midnight",
    "Sprite/bg_blossom", "Sprite/bg_snow_globe", "Sprite/bg_den"};

// The prices the shipped config/backgrounds.json holds.
constexpr std::array<BackgroundPrice, kBackgroundCount> kBuiltInPrices{
    BackgroundPrice{0, 0}, {3000, 0}, {150, 1}, {8000, 0}, {300, 1}, {600, 1}};

bool IsBackground(int id) { return id >= 0 && id < kBackgroundCount; }

}  // namespace

std::string BackgroundSprite(int id) {
    return kSprites[static_cast<size_t>(IsBackground(id) ? id : 0)];
}

int BackgroundInUse(const KeyValueSettings& settings) {
    const int id = settings.GetInt(kBackgroundSetting, 0);
    return IsBackground(id) ? id : 0;
}

BackgroundPrices LoadBackgroundPrices(const Resources& resources) {
    BackgroundPrices loaded;
    loaded.prices = kBuiltInPrices;
    const Json config = ReadConfigObject(resources, "config/backgrounds.json", loaded.problem);
    if (config.is_null()) return loaded;
    const auto list = config.find("backgrounds");
    // Entries are matched to backgrounds by position alone, so a list of another length is refused
    // whole.
    if (list == config.end() || !list->is_array() ||
        list->size() != static_cast<size_t>(kBackgroundCount)) {
        loaded.problem = "config/backgrounds.json: \"backgrounds\" is not a list of six entries";
        TellConfigProblem(resources, "config/backgrounds.json", loaded.problem);
        return loaded;
    }
    for (size_t id = 0; id < loaded.prices.size(); ++id) {
        const Json& entry = (*list)[id];
        const auto price = entry.is_object() ? ConfigInt(entry, "price", 0, INT_MAX) : std::nullopt;
        const auto type = entry.is_object() ? ConfigInt(entry, "priceType", 0, 1) : std::nullopt;
        // Price and type are replaced together or not at all. If entry 1 gives price 5000 with
        // type 2, background 1 stays at 3000 stars.
        if (price && type) {
            loaded.prices[id] = {*price, *type};
            continue;
        }
        loaded.problem += (loaded.problem.empty() ? "" : "; ") +
                          std::string("config/backgrounds.json: background ") + std::to_string(id) +
                          " has no usable price";
    }
    TellConfigProblem(resources, "config/backgrounds.json", loaded.problem);
    return loaded;
}

}  // namespace ww
