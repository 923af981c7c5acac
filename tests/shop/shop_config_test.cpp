// The shop's settings files: what a good file gives, and how a missing or broken one, or one
// unusable entry, falls back to the built-in values with a plain account of what was wrong.
#include "shop/shop_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/support/temp_folder.h"
#include "shop/backgrounds.h"

namespace ww {
namespace {

class ShopConfigTest : public ::testing::Test {
protected:
    // Writes `text` as config/`name` and returns resources rooted at the temporary folder. With a
    // null text the config folder exists but the file does not, which is the missing-file case.
    Resources With(const char* name, const char* text) {
        std::filesystem::create_directories(folder.Path() / "config");
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // written out and the file closed before anything reads it.
        if (text) std::ofstream(folder.Path() / "config" / name) << text;
        return Resources(folder.Path());
    }
    TempFolder folder;
};

// The fields run item, count, price type, price: one gold box costs 80 diamonds, as price type 1
// is diamonds and 0 is stars. The tests hold these lists equal to both the built-in and the
// shipped offers, so a changed price has to be changed in all three places.
const std::vector<ShopOffer> kBuiltInBoxes{
    {"gold", 1, 1, 80}, {"diamond", 1, 1, 200}, {"legend", 1, 1, 500}};
const std::vector<ShopOffer> kBuiltInStars{
    {"star", 1000, 1, 30}, {"star", 3500, 1, 100}, {"star", 12000, 1, 300}};

// Boxes and stars fall back separately: a file with usable boxes but no "stars" keeps its boxes
// and takes the built-in stars. The problem text holds one message per faulty list, joined with ";
// ". A price of 0 is accepted, while a count of 0, a negative or fractional price, price type 2,
// an unknown item and an empty list are refused. Four boxes are cut to the first three and
// reported.
TEST_F(ShopConfigTest, OffersComeFromTheFileOrFromTheBuiltInsWithAReason) {
    const struct {
        const char* text;  // null: no file
        std::vector<ShopOffer> boxes;
        std::vector<ShopOffer> stars;
        std::string problem;
    } cases[] = {
        {nullptr, kBuiltInBoxes, kBuiltInStars, "config/shop.json is missing"},
        {"{not json", kBuiltInBoxes, kBuiltInStars, "config/shop.json is not a JSON object"},
        {"[1, 2]", kBuiltInBoxes, kBuiltInStars, "config/shop.json is not a JSON object"},
        {R"({"boxes": [{"item": "legend", "cnt": 2, "priceType": 0, "price": 0}],
             "stars": [{"item": "dia", "cnt": 5, "priceType": 1, "price": 7}]})",
         {{"legend", 2, 0, 0}},
         {{"dia", 5, 1, 7}},
         ""},
        {R"({"boxes": [{"item": "27", "cnt": 1, "priceType": 1, "price": 9}]})",
         {{"27", 1, 1, 9}},
         kBuiltInStars,
         "config/shop.json: \"stars\" is not a list of offers"},
        {R"({"boxes": [{"item": "crown", "cnt": 1, "priceType": 1, "price": 9}], "stars": []})",
         kBuiltInBoxes, kBuiltInStars,
         "config/shop.json: offer 0 of \"boxes\" is not usable; "
         "config/shop.json: \"stars\" is not a list of offers"},
        {R"({"boxes": [{"item": "gold", "cnt": 0, "priceType": 1, "price": 9}],
             "stars": [{"item": "star", "cnt": 1, "priceType": 2, "price": 9}]})",
         kBuiltInBoxes, kBuiltInStars,
         "config/shop.json: offer 0 of \"boxes\" is not usable; "
         "config/shop.json: offer 0 of \"stars\" is not usable"},
        {R"({"boxes": [{"item": "gold", "cnt": 1, "priceType": 1, "price": -1}],
             "stars": [{"item": "star", "cnt": 1, "priceType": 1, "price": 2.5}]})",
         kBuiltInBoxes, kBuiltInStars,
         "config/shop.json: offer 0 of \"boxes\" is not usable; "
         "config/shop.json: offer 0 of \"stars\" is not usable"},
        {R"({"boxes": [{"item": "gold", "cnt": 1, "priceType": 1, "price": 1},
                       {"item": "gold", "cnt": 1, "priceType": 1, "price": 2},
                       {"item": "gold", "cnt": 1, "priceType": 1, "price": 3},
                       {"item": "gold", "cnt": 1, "priceType": 1, "price": 4}],
             "stars": [{"item": "star", "cnt": 9, "priceType": 1, "price": 1}]})",
         {{"gold", 1, 1, 1}, {"gold", 1, 1, 2}, {"gold", 1, 1, 3}},
         {{"star", 9, 1, 1}},
         "config/shop.json: \"boxes\" holds more offers than the page shows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        // Each case starts without the config folder, so the null case finds no file whatever its
        // place in the table.
        std::filesystem::remove_all(folder.Path() / "config");
        const ShopOffers offers = LoadShopOffers(With("shop.json", c.text));
        EXPECT_EQ(offers.boxes, c.boxes);
        EXPECT_EQ(offers.stars, c.stars);
        EXPECT_EQ(offers.problem, c.problem);
    }
}

TEST_F(ShopConfigTest, TheShippedFilesAreReadWhole) {
    const Resources shipped(std::filesystem::path(WHISKERWALL_SOURCE_DIR) / "assets");
    const ShopOffers offers = LoadShopOffers(shipped);
    // The empty problem is what proves the file was read: the built-ins equal the shipped offers,
    // so a failed read would give the same lists.
    EXPECT_EQ(offers.problem, "");
    EXPECT_EQ(offers.boxes, kBuiltInBoxes);  // the built-ins are the shipped offers
    EXPECT_EQ(offers.stars, kBuiltInStars);
    const BackgroundPrices prices = LoadBackgroundPrices(shipped);
    EXPECT_EQ(prices.problem, "");
    EXPECT_EQ(prices.prices[0].price, 0);
    for (const BackgroundPrice& price : prices.prices) {
        EXPECT_GE(price.price, 0);
        EXPECT_TRUE(price.priceType == 0 || price.priceType == 1);
    }
}

// A list of the wrong length is refused whole, but in a list of six each entry falls back alone.
// In the last case entry 1 has a negative price, 2 an unknown price type, 3 is no object and 5
// lacks its type, so only 0 and 4 come from the file: 0, 3000, 150, 8000, 4, 600.
TEST_F(ShopConfigTest, BackgroundPricesKeepTheBuiltInsForWhatTheFileCannotGive) {
    const BackgroundPrices builtIn = LoadBackgroundPrices(With("backgrounds.json", nullptr));
    EXPECT_EQ(builtIn.problem, "config/backgrounds.json is missing");
    const struct {
        const char* text;
        std::array<int, kBackgroundCount> prices;
        std::string problem;
    } cases[] = {
        {R"({"backgrounds": [{"price": 0, "priceType": 0}, {"price": 1, "priceType": 1},
            {"price": 2, "priceType": 0}, {"price": 3, "priceType": 1},
            {"price": 4, "priceType": 0}, {"price": 5, "priceType": 1}]})",
         {0, 1, 2, 3, 4, 5},
         ""},
        {R"({"backgrounds": [{"price": 0, "priceType": 0}]})",
         {0, 3000, 150, 8000, 300, 600},
         "config/backgrounds.json: \"backgrounds\" is not a list of six entries"},
        {R"({"backgrounds": [{"price": 0, "priceType": 0}, {"price": -1, "priceType": 1},
            {"price": 2, "priceType": 5}, 7, {"price": 4, "priceType": 0}, {"price": 5}]})",
         {0, 3000, 150, 8000, 4, 600},
         "config/backgrounds.json: background 1 has no usable price; "
         "config/backgrounds.json: background 2 has no usable price; "
         "config/backgrounds.json: background 3 has no usable price; "
         "config/backgrounds.json: background 5 has no usable price"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BackgroundPrices loaded = LoadBackgroundPrices(With("backgrounds.json", c.text));
        for (size_t id = 0; id < c.prices.size(); ++id)
            EXPECT_EQ(loaded.prices[id].price, c.prices[id]) << id;
        EXPECT_EQ(loaded.problem, c.problem);
    }
}

// A card id is the plain decimal form of 0 to 27. Signs, spaces, leading zeros and trailing
// letters are refused, so "007" does not name card 7.
TEST_F(ShopConfigTest, ItemIdsNameCardsByDecimalDigitsOnly) {
    const struct {
        const char* id;
        int card;  // -1: no card
    } cases[] = {{"0", 0},   {"13", 13}, {"27", 27},  {"28", -1}, {"-1", -1},  {"+1", -1},
                 {"1a", -1}, {"", -1},   {"007", -1}, {" 5", -1}, {"gold", -1}};
    for (const auto& c : cases) {
        const auto card = CardOfItem(c.id);
        EXPECT_EQ(card.value_or(-1), c.card) << '"' << c.id << '"';
    }
    // Shop items are certain words, matched with their case, and the card ids: "5" passes while
    // "99" and "Gold" do not.
    for (const char* item : {"star", "dia", "free", "gold", "diamond", "legend", "5"})
        EXPECT_TRUE(IsShopItem(item)) << item;
    for (const char* item : {"cash", "boss", "99", "Gold"}) EXPECT_FALSE(IsShopItem(item)) << item;
}

TEST_F(ShopConfigTest, EveryBackgroundHasItsOwnPicture) {
    const Resources shipped(std::filesystem::path(WHISKERWALL_SOURCE_DIR) / "assets");
    std::set<std::string> pictures;
    for (int id = 0; id < kBackgroundCount; ++id) {
        const std::string picture = BackgroundSprite(id);
        EXPECT_TRUE(shipped.Exists(picture + ".svg")) << picture;
        // A set drops repeats, so two backgrounds sharing a picture would leave it smaller than
        // kBackgroundCount.
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(kBackgroundCount));
    // Ids just outside 0 to 5 give the picture of background 0 rather than a name with no file
    // behind it.
    EXPECT_EQ(BackgroundSprite(-1), BackgroundSprite(0));
    EXPECT_EQ(BackgroundSprite(6), BackgroundSprite(0));
}

}  // namespace
}  // namespace ww
