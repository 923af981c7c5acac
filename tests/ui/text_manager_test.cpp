/*
 * Checks how the text manager picks its first language, finds texts in that language's table and
 * copes with missing entries or tables. The fixture writes small English and Korean tables whose
 * texts carry a language tag, and mostly their own index, so a result such as en31 shows which
 * table and entry it came from. A language has to be chosen or loaded before the lookups.
 */
#include "ui/text_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/support/temp_folder.h"

namespace ww {
namespace {

// A tiny assets folder with a table for two languages.
class TextManagerTest : public ::testing::Test {
protected:
    // The folder is made first because an output stream does not create missing directories.
    TextManagerTest() {
        std::filesystem::create_directories(assets / "Text");
        Write("English", "en");
        Write("Korean", "ko");
    }

    // The cat group has one entry and there is no tutorial group; the lookup test relies on both
    // gaps. The upgrade group needs its 33 entries because rarities are read from index 29 on.
    void Write(const std::string& language, const std::string& tag) {
        std::ofstream(assets / "Text" / (language + ".json"))
            << R"({"cat": [")" << tag << R"( cat"], "upgrade": [)" << Numbered(tag, 33)
            << R"(], "chapter": [)" << Numbered(tag, 3) << R"(], "shop": [)" << Numbered(tag, 20)
            << R"(], "other": [)" << Numbered(tag, 40) << "]}";
    }

    // Gives the inside of a JSON array: tag en and count 3 make "en0","en1","en2", quotes included
    // and commas only between entries.
    static std::string Numbered(const std::string& tag, int count) {
        std::string list;
        for (int i = 0; i < count; ++i) list += (i ? ",\"" : "\"") + tag + std::to_string(i) + "\"";
        return list;
    }

    TempFolder data;
    std::filesystem::path assets = data / "assets";
    Resources resources{assets};
    KeyValueSettings settings{data / "settings.json"};
    HeadlessDevice device{data.Path()};
};

TEST_F(TextManagerTest, StartLanguageComesFromTheDeviceWhenNoneIsStored) {
    const struct {
        const char* device;
        Language chosen;
    } cases[] = {{"German", Language::English}, {"Korean", Language::Korean},
                 {"ChineseTraditional", Language::ChineseTraditional},
                 {"Vietnamese", Language::English}};
    for (const auto& c : cases) {
        // Stands for no choice. It has to be set again in each round, because the round before
        // stored its own result.
        settings.SetInt("language", -1);
        device.SetLanguage(c.device);
        TextManager texts(resources, settings, device);
        texts.ChooseStartLanguage();
        EXPECT_EQ(texts.m_language, c.chosen) << c.device;
        // A second settings object reads the file afresh, so the value must have reached the disk
        // and not just the first object's memory.
        EXPECT_EQ(KeyValueSettings(data / "settings.json").GetInt("language"),
                  static_cast<int>(c.chosen))
            << "stored at once";
    }
}

TEST_F(TextManagerTest, AStoredChoiceWinsOverTheDevice) {
    settings.SetInt("language", 1);
    device.SetLanguage("Japanese");
    TextManager texts(resources, settings, device);
    texts.ChooseStartLanguage();
    EXPECT_EQ(texts.GetCat(0), "ko cat");
}

TEST_F(TextManagerTest, LookupsReadTheirGroupsAtTheirOffsets) {
    TextManager texts(resources, settings, device);
    texts.LoadText(0);
    // The offsets are added to the argument: rarity 2 is upgrade 29 + 2 = 31, and shop title 1 is
    // shop 4 + 1 = 5.
    EXPECT_EQ(texts.GetRarity(2), "en31");
    EXPECT_EQ(texts.GetChapterName(0), "en1");
    EXPECT_EQ(texts.GetShopTitle(1), "en5");
    EXPECT_EQ(texts.GetShopItemName(0), "en13");
    EXPECT_EQ(texts.GetOther(16), "en16");
    // Missing entries and groups read as empty text.
    EXPECT_EQ(texts.GetCat(5), "");
    EXPECT_EQ(texts.GetTutorial(0), "");
    EXPECT_EQ(texts.GetOther(-1), "");
}

TEST_F(TextManagerTest, SwitchingLanguageReplacesTheTableAndBadChoicesAreIgnored) {
    TextManager texts(resources, settings, device);
    texts.LoadText(0);
    texts.LoadText(1);
    EXPECT_EQ(texts.GetCat(0), "ko cat");
    // Language numbers run from 0 to 12, so these two lie just outside either end and must leave
    // Korean in place.
    texts.LoadText(-1);
    texts.LoadText(13);
    EXPECT_EQ(texts.m_language, Language::Korean);
    texts.LoadText(2);  // a language whose table is missing: the English words, no crash
    EXPECT_EQ(texts.m_language, Language::Japanese);
    EXPECT_EQ(texts.GetCat(0), "en cat");
    // The check has to stop the test when the list is empty, since back() needs an element.
    ASSERT_FALSE(resources.Problems().empty());
    EXPECT_EQ(resources.Problems().back().name, "Text/Japanese.json");
}

}  // namespace
}  // namespace ww
