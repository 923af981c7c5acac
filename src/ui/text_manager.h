// Every word on screen: the current language's table, looked up by group and number. The
// table is loaded at start-up (the stored choice, or one derived from the device) and again
// whenever the player picks another language.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/json.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "ui/text_ids.h"

namespace ww {

enum class Language {
    None = -1,
    English,
    Korean,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Italian,
    Portuguese,
    Russian,
    Spanish,
    Vietnamese,
    Indonesian,
};

inline constexpr int kLanguageCount = 13;
// Table names, by Language value.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageTableNames{
    "English", "Korean",  "Japanese", "ChineseSimplified", "ChineseTraditional",
    "French",  "German",  "Italian",  "Portuguese",        "Russian",
    "Spanish", "Vietnamese", "Indonesian"};

// `pattern` with {0}, {1}, ... replaced by the values in order; other text kept as it is.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& values);

class TextManager {
public:
    static TextManager* Instance;

    TextManager(const Resources& resources, KeyValueSettings& settings, const Device& device);
    ~TextManager();
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    // The start-up choice: the stored "language", or Korean, Japanese and the two Chinese
    // from the device language, English for every other.
    void ChooseStartLanguage();
    // Stores the choice and loads its table; a value outside the thirteen is ignored.
    void LoadText(int language);

    std::string GetCat(int id) const { return Entry("cat", id); }
    std::string GetShop(int id) const { return Entry("shop", id); }
    std::string GetUpgrade(int id) const { return Entry("upgrade", id); }
    std::string GetTutorial(int id) const { return Entry("tutorial", id); }
    std::string GetOther(int id) const { return Entry("other", id); }
    std::string GetRarity(int id) const { return Entry("upgrade", id + kUpgradeFirstRarity); }
    std::string GetChapterName(int id) const { return Entry("chapter", id + 1); }
    std::string GetShopItemName(int id) const { return Entry("shop", id + 13); }
    std::string GetShopTitle(int id) const { return Entry("shop", id + 4); }

    // group[index] of the current table; empty when there is no such entry.
    std::string Entry(std::string_view group, int index) const;

    Language m_language = Language::None;
    Json m_node;

private:
    const Resources& resources_;
    KeyValueSettings& settings_;
    const Device& device_;
};

}  // namespace ww
