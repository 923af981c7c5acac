/*
 * Reads the shop's priced offers from JSON and checks the values before they are used.
 * LoadShopOffers reads the file once, takes each page from that object through ReadPage and
 * gathers all complaints in one problem string, which it both returns and passes on for the
 * player. The pages stand or fall separately: a single bad offer puts its whole page back to the
 * built-in list, while the other page can still come from the file. The id and number checks are
 * shared with the shop's screens and other settings.
 */
#include "shop/shop_config.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "collection/card_rules.h"

namespace ww {

namespace {

// The offers the shipped config/shop.json holds, for a page the file cannot give.
const std::vector<ShopOffer>& BuiltInBoxes() {
    // Static because the list is handed out by reference and has to outlive the call.
    static const std::vector<ShopOffer> boxes{
        {"gold", 1, 1, 80}, {"diamond", 1, 1, 200}, {"legend", 1, 1, 500}};
    return boxes;
}

const std::vector<ShopOffer>& BuiltInStars() {
    static const std::vector<ShopOffer> stars{
        {"star", 1000, 1, 30}, {"star", 3500, 1, 100}, {"star", 12000, 1, 300}};
    return stars;
}

std::optional<ShopOffer> ReadOffer(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto item = entry.find("item");
    // The type test comes before get, which throws on a value that is not a string.
    if (item == entry.end() || !item->is_string() || !IsShopItem(item->get<std::string>()))
        return std::nullopt;
    const auto cnt = ConfigInt(entry, "cnt", 1, INT_MAX);
    const auto priceType = ConfigInt(entry, "priceType", 0, 1);
    const auto price = ConfigInt(entry, "price", 0, INT_MAX);
    // A field that is absent or out of range rejects the whole offer; no default stands in for it.
    if (!cnt || !priceType || !price) return std::nullopt;
    return ShopOffer{item->get<std::string>(), *cnt, *priceType, *price};
}

// The page's offers from the file, or the built-in ones with a word on what was wrong.
std::vector<ShopOffer> ReadPage(const Json& config, const char* key,
                                const std::vector<ShopOffer>& builtIn, std::string& problem) {
    // Adds one message to those already gathered, parted by "; ", and returns the built-in page so
    // that a failing check can return it directly.
    const auto note = [&](const std::string& what) {
        problem += (problem.empty() ? "" : "; ") + std::string("config/shop.json: ") + what;
        return builtIn;
    };
    if (config.is_null()) return builtIn;  // the file's own problem is already told
    const auto page = config.find(key);
    if (page == config.end() || !page->is_array() || page->empty())
        return note(std::string("\"") + key + "\" is not a list of offers");
    std::vector<ShopOffer> offers;
    for (size_t i = 0; i < page->size(); ++i) {
        const auto offer = ReadOffer((*page)[i]);
        if (!offer)
            return note(std::string("offer ") + std::to_string(i) + " of \"" + key +
                        "\" is not usable");
        offers.push_back(*offer);
    }
    // Too many offers is the one fault that keeps the file's page: the first three stay, and note
    // is called for its message alone, its result dropped.
    if (offers.size() > ShopOffers::kMostPerPage) {
        offers.resize(ShopOffers::kMostPerPage);
        note(std::string("\"") + key + "\" holds more offers than the page shows");
    }
    return offers;
}

}  // namespace

Json ReadConfigObject(const Resources& resources, std::string_view name, std::string& problem) {
    Json config = resources.ReadJsonObject(name);  // a file it cannot use is told to the player
    // This assigns the problem where ReadPage appends to it, so it has to run before the pages are
    // read.
    if (config.is_null())
        problem =
            std::string(name) + (resources.Exists(name) ? " is not a JSON object" : " is missing");
    return config;
}

void TellConfigProblem(const Resources& resources, std::string_view name,
                       const std::string& problem) {
    // A file that does not exist is not reported here; its problem text stays with the caller.
    if (!problem.empty() && resources.Exists(name))
        resources.Report(name, "is damaged: " + problem);
}

std::optional<int> ConfigInt(const Json& object, std::string_view key, int lowest, int highest) {
    const auto value = object.find(key);
    if (value == object.end() || !value->is_number_integer()) return std::nullopt;
    // The range is checked on 64 bits before narrowing, so 4294967297 is refused where a plain
    // cast would make it 1. A price written as 80.0 is already refused above, being a
    // floating-point number.
    const auto number = value->get<std::int64_t>();
    if (number < lowest || number > highest) return std::nullopt;
    return static_cast<int>(number);
}

bool IsShopItem(std::string_view itemID) {
    for (std::string_view known : {"star", "dia", "free", "gold", "diamond", "legend"})
        if (itemID == known) return true;
    return CardOfItem(itemID).has_value();
}

std::optional<int> CardOfItem(std::string_view itemID) {
    // At most two digits and nothing else, so "-1" and "100" stop here. "07" passes and means card
    // 7, while "28" parses but fails the range check below.
    if (itemID.empty() || itemID.size() > 2 ||
        !std::all_of(itemID.begin(), itemID.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int card = -1;
    std::from_chars(itemID.data(), itemID.data() + itemID.size(), card);
    if (card < 0 || card >= kCardCount) return std::nullopt;
    return card;
}

ShopOffers LoadShopOffers(const Resources& resources) {
    ShopOffers offers;
    const Json config = ReadConfigObject(resources, "config/shop.json", offers.problem);
    offers.boxes = ReadPage(config, "boxes", BuiltInBoxes(), offers.problem);
    offers.stars = ReadPage(config, "stars", BuiltInStars(), offers.problem);
    TellConfigProblem(resources, "config/shop.json", offers.problem);
    return offers;
}

}  // namespace ww
