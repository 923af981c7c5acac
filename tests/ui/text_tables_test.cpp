// The thirteen language tables hold a real phrase for every text the game looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/player_record.h"
#include "platform/json.h"
#include "ui/text_manager.h"

namespace ww {
namespace {

// The build has to define this macro as the root of the source tree, because both the tables and
// the code are read from below it.
const std::filesystem::path kSource = WHISKERWALL_SOURCE_DIR;

// Parsing runs with exceptions turned off, so a missing or broken file gives a value that is not
// an object. Callers have to test for that before they look inside.
Json ReadTable(std::string_view language) {
    std::ifstream in(kSource / "assets/Text" / (std::string(language) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// Every (group, index) the code names with a literal number, from the lookups in src/.
std::set<std::pair<std::string, int>> LookupsInTheCode() {
    // Each getter maps to its group and the offset it adds, so GetRarity(2) counts as upgrade 31.
    // The offsets are repeated here by hand: when one changes in the text manager or a new getter
    // is added, this map has to follow, or the scan checks the wrong entry or none.
    static const std::map<std::string, std::pair<std::string, int>> kLookups{
        {"GetCat", {"cat", 0}},         {"GetShop", {"shop", 0}},
        {"GetUpgrade", {"upgrade", 0}}, {"GetTutorial", {"tutorial", 0}},
        {"GetOther", {"other", 0}},     {"GetRarity", {"upgrade", 29}},
        {"GetChapterName", {"chapter", 1}}, {"GetShopItemName", {"shop", 13}},
        {"GetShopTitle", {"shop", 4}},
    };
    // Matches only a plain decimal number directly between the brackets. GetOther(25) is found,
    // while GetOther(n) is not, which is why computed lookups are added by hand in the test that
    // uses this set.
    const std::regex call(R"((Get[A-Za-z]+)\((\d+)\))");
    std::set<std::pair<std::string, int>> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        // The matches point into the text they were found in, so it has to be a named string that
        // outlives the loop.
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
            const auto lookup = kLookups.find((*it)[1]);
            if (lookup == kLookups.end()) continue;
            found.insert({lookup->second.first, lookup->second.second + std::stoi((*it)[2])});
        }
    }
    return found;
}

TEST(TextTables, EveryLanguageHasEveryEntryOfEnglish) {
    const Json english = ReadTable("English");
    ASSERT_TRUE(english.is_object());
    for (std::string_view language : kLanguageTableNames) {
        const Json table = ReadTable(language);
        ASSERT_TRUE(table.is_object()) << language << " is missing or not JSON";
        for (const char* group : {"cat", "shop", "upgrade", "tutorial", "other", "chapter"}) {
            // Asking a constant table for a key it lacks is undefined, so the presence check comes
            // first and a failure ends the test.
            ASSERT_TRUE(table.contains(group) && table[group].is_array()) << language << "." << group;
            EXPECT_EQ(table[group].size(), english[group].size()) << language << "." << group;
            for (size_t i = 0; i < table[group].size(); ++i) {
                const Json& entry = table[group][i];
                EXPECT_TRUE(entry.is_string() && !entry.get<std::string>().empty())
                    << language << "." << group << "[" << i << "]";
            }
        }
    }
}

TEST(TextTables, HoldEveryLookupTheCodeMakes) {
    std::set<std::pair<std::string, int>> needed = LookupsInTheCode();
    // Lookups by a computed number: every cat, the upgrade card names, the rarities and the
    // 21 chapters with the chapter screen's title.
    for (int id = 0; id < 24; ++id) needed.insert({"cat", id});
    // Card names take upgrade entries 0 to 3, and the rarities take 29 to 32.
    for (int id = 0; id < 4; ++id) needed.insert({"upgrade", id});
    for (int id = 0; id < 4; ++id) needed.insert({"upgrade", 29 + id});
    // The bound is inclusive because entry 0 is the screen's title and the chapters follow as 1 to
    // 21.
    for (int id = 0; id <= 21; ++id) needed.insert({"chapter", id});
    for (std::string_view language : kLanguageTableNames) {
        const Json table = ReadTable(language);
        for (const auto& [group, index] : needed) {
            // The order matters: each condition makes the next one valid to evaluate, down to
            // reading the entry itself.
            const bool present = table.contains(group) && table[group].is_array() &&
                                 index < static_cast<int>(table[group].size()) &&
                                 table[group][index].is_string();
            // Does not stop at the first gap, so one run lists every missing text in every
            // language.
            EXPECT_TRUE(present) << language << " has no " << group << "[" << index << "]";
        }
    }
}

TEST(TextTables, KoreanCatNamesAreTheCardNames) {
    const Json korean = ReadTable("Korean");
    ASSERT_TRUE(korean.is_object() && korean.contains("cat"));
    // The names live in both the starting record and the Korean table, so renaming a cat means
    // changing the two together.
    const MyInfo record = StartingRecord();
    for (int id = 0; id < 24; ++id)
        EXPECT_EQ(korean["cat"][id], record.cardDatas[id].Name) << "cat " << id;
}

}  // namespace
}  // namespace ww
