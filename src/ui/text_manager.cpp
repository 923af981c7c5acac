/*
 * Keeps one language's table in m_node and hands out its words by group and index.
 * ChooseStartLanguage settles on a language and passes it to LoadText, which reads the table;
 * until then Entry finds nothing. Lookups return copies, so after a language change a screen has
 * to ask again.
 */
#include "ui/text_manager.h"

namespace ww {

std::string FillIn(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t close = pattern.find('}', at);
        // Empty braces, braces around anything but digits, and a number with no value stay as
        // written. With the values 1 and 10, "{0}–{1}" gives "1–10", while "{2}" is copied
        // through.
        if (pattern[at] == '{' && close != std::string_view::npos && close > at + 1) {
            std::size_t index = 0;
            bool digits = true;
            for (std::size_t i = at + 1; i < close; ++i) {
                digits = digits && pattern[i] >= '0' && pattern[i] <= '9';
                index = index * 10 + static_cast<std::size_t>(pattern[i] - '0');
            }
            if (digits && index < values.size()) {
                out += values[index];
                // The loop's ++at then steps past the closing brace, and the inserted value is not
                // searched for places of its own.
                at = close;
                continue;
            }
        }
        out += pattern[at];
    }
    return out;
}

TextManager* TextManager::Instance = nullptr;

TextManager::TextManager(const Resources& resources, KeyValueSettings& settings,
                         const Device& device)
    : resources_(resources), settings_(settings), device_(device) {
    if (!Instance) Instance = this;
}

TextManager::~TextManager() {
    if (Instance == this) Instance = nullptr;
}

void TextManager::ChooseStartLanguage() {
    int language = settings_.GetInt("language", -1);
    // The -1 for nothing stored fails this check just as an out-of-range number does. LoadText
    // then stores the language picked here, so later starts use it without asking the device.
    if (language < 0 || language >= kLanguageCount) {
        const std::string system = device_.SystemLanguage();
        language = static_cast<int>(Language::English);
        for (Language near : {Language::Korean, Language::Japanese, Language::ChineseSimplified,
                              Language::ChineseTraditional})
            if (system == kLanguageTableNames[static_cast<int>(near)]) language = static_cast<int>(near);
    }
    LoadText(language);
}

void TextManager::LoadText(int language) {
    if (language < 0 || language >= kLanguageCount) return;
    m_language = static_cast<Language>(language);
    // Stored before the table is read, so the choice stays even when English stands in for it.
    settings_.SetInt("language", language);
    settings_.Flush();
    const auto table = [this](int which) {
        const std::string name(kLanguageTableNames[which]);
        return resources_.ReadJsonObject("Text/" + name + ".json");
    };
    // A missing or damaged table is reported and the English one stands in, so the screens
    // keep their words; without that one too every lookup is empty rather than stopping the game.
    m_node = table(language);
    constexpr int kEnglish = static_cast<int>(Language::English);
    if (m_node.is_null() && language != kEnglish) m_node = table(kEnglish);
    if (m_node.is_null()) m_node = Json::object();
}

std::string TextManager::Entry(std::string_view group, int index) const {
    // GetRarity(2) arrives here as group "upgrade", index 31. The index is checked before the cast
    // below, which would turn a negative one into a huge size_t.
    const auto found = m_node.find(std::string(group));
    if (found == m_node.end() || !found->is_array() || index < 0 ||
        index >= static_cast<int>(found->size()))
        return {};
    const Json& entry = (*found)[static_cast<size_t>(index)];
    return entry.is_string() ? entry.get<std::string>() : std::string();
}

}  // namespace ww
