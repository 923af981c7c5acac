// The shop's settings files (config/shop.json, config/backgrounds.json): reading one as a
// JSON object with a plain account of what was wrong, and the priced offers of the box and
// star pages. What a file lacks is taken from built-in values that match the shipped files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/resources.h"

namespace ww {

// The file's top-level object; null (with `problem` saying why) when it is missing, is not
// JSON or is not an object. Such a file is told to the player as the game's files are.
Json ReadConfigObject(const Resources& resources, std::string_view name, std::string& problem);
// Tells the player of a file that was read but held entries the game could not use.
void TellConfigProblem(const Resources& resources, std::string_view name,
                       const std::string& problem);
// A whole number from `lowest` to `highest` at `key` of `object`; none when absent or odd.
std::optional<int> ConfigInt(const Json& object, std::string_view key, int lowest, int highest);

// One priced offer of a shop page. Item ids: "gold", "diamond", "legend" (boxes), "star",
// "dia" (currencies) or a card id in decimal digits; price types 0 stars, 1 diamonds.
struct ShopOffer {
    std::string itemID;
    int cnt = 1;
    int priceType = 1;
    int price = 0;
    friend bool operator==(const ShopOffer&, const ShopOffer&) = default;
};

struct ShopOffers {
    static constexpr size_t kMostPerPage = 3;  // the offer names the texts hold per page
    std::vector<ShopOffer> boxes;              // page 1, after the free box
    std::vector<ShopOffer> stars;              // page 2
    std::string problem;                       // empty when the file was read whole
};

// Reads config/shop.json: {"boxes": [offer...], "stars": [offer...]}, each offer
// {"item": "gold", "cnt": 1, "priceType": 1, "price": 80}. A page that is missing or holds
// an unusable offer (unknown item, count below 1, negative price, other price type) keeps
// its built-in offers; at most kMostPerPage offers a page are used.
ShopOffers LoadShopOffers(const Resources& resources);
// Whether `itemID` names something an offer can grant.
bool IsShopItem(std::string_view itemID);
// The card an item id names (decimal digits only, a card id 0-27), or none.
std::optional<int> CardOfItem(std::string_view itemID);

}  // namespace ww
