// Persistent key-value settings (int, float, string) kept in one file in the data folder,
// for the few values that live outside the player record ("language", "review", "BG").
// Changes stay in memory until Flush, which replaces the file atomically.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ww {

class KeyValueSettings {
public:
    // Reads `file` if it exists; a missing or unreadable file starts empty (a damaged one is
    // kept aside beside it so nothing is lost).
    explicit KeyValueSettings(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Writes all values; false (and the old file kept) when the write fails.
    bool Flush();

private:
    using Value = std::variant<int, float, std::string>;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace ww
