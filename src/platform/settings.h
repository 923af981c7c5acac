// Persistent key-value settings (int, float, string) kept in one file in the data folder,
// for the few values that live outside the player record ("language", "review", "BG").
// Changes stay in memory until Flush, which replaces the file atomically.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ww {

class KeyValueSettings {
public:
    // A few short values take some bytes; a settings file past this is not read.
    static constexpr std::size_t kMostSettingsBytes = std::size_t{64} << 10;

    // One stored value; the file keeps it as a JSON integer, real (always written with a
    // decimal point) or string, so its type survives a round trip.
    using Value = std::variant<int, float, std::string>;

    // Reads `file` if it exists; a missing file starts empty. A file that cannot be read (or
    // is not a regular file, or is larger than kMostSettingsBytes), is not a JSON object, or
    // holds a member that is not an int, a finite float or a string is damaged: it is renamed
    // aside ("settings.json" -> "settings.damaged.json", then "settings.damaged-2.json", ...)
    // so nothing is lost, a line on standard error says so, and the store starts empty.
    explicit KeyValueSettings(std::filesystem::path file);

    // Typed reads. A missing key, or a key that holds another type (an int read as a float,
    // say), returns the fallback: values are never converted.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Writes replace the key's value and type. SetFloat ignores NaN and infinities, which a
    // JSON file cannot hold.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Writes all values; false (and the old file kept) when the write fails. The folder must
    // exist. Bytes of a string that are not UTF-8 are written as U+FFFD.
    bool Flush();

private:
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace ww
