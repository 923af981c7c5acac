/*
 * Loads the settings file into a typed map in the constructor, then serves reads and writes from
 * memory until Flush writes the whole map back. Loading is all or nothing: ValueOf judges each
 * member, ValuesOf gives up at the first unusable one, and the constructor then renames the file
 * to a free name from AsideName. Once it is renamed, a later Flush creates a new file instead of
 * replacing the damaged one.
 */
#include "platform/settings.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/file_io.h"
#include "platform/json.h"
#include "platform/utf8.h"

namespace ww {

namespace {

// The stored value of one JSON member, or nothing for a member the store cannot hold.
std::optional<KeyValueSettings::Value> ValueOf(const Json& member) {
    if (member.is_string()) return member.get<std::string>();
    if (member.is_number_float()) {
        const float value = member.get<float>();
        // Tested after narrowing, so a number that is finite as a double but infinite as a float,
        // such as 1e300, is refused.
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
    // Must come before the signed case, because is_number_integer also accepts unsigned numbers:
    // 18446744073709551615 read as int64 would become -1 and pass the range check.
    if (member.is_number_unsigned()) {
        const std::uint64_t value = member.get<std::uint64_t>();
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    if (member.is_number_integer()) {
        const std::int64_t value = member.get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(value);
    }
    return std::nullopt;
}

// All values of a settings file, or nothing when any part of it is unusable; `why` then
// holds the parser's reason when the text is no JSON the game reads.
std::optional<std::map<std::string, KeyValueSettings::Value, std::less<>>> ValuesOf(
    const std::string& text, std::string& why) {
    const std::optional<Json> document = ParseJson(text, &why);
    // An empty object is usable and gives an empty map; an array or a bare number is not.
    if (!document || !document->is_object()) return std::nullopt;
    std::map<std::string, KeyValueSettings::Value, std::less<>> values;
    for (const auto& [key, member] : document->items()) {
        std::optional<KeyValueSettings::Value> value = ValueOf(member);
        if (!value) return std::nullopt;
        values.emplace(key, std::move(*value));
    }
    return values;
}

// "settings.json" -> "settings.damaged.json", then "settings.damaged-2.json" and on, so an
// earlier damaged copy is never overwritten.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::filesystem::path stem = file.parent_path() / file.stem();
    for (int n = 1;; ++n) {
        std::filesystem::path aside = stem;
        // The suffix and the extension are appended as text; replace_extension would take
        // ".damaged" for the extension and drop it.
        aside += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        aside += file.extension();
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) return aside;
    }
}

}  // namespace

KeyValueSettings::KeyValueSettings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link counts as present and is
    // moved aside like a damaged file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) return;
    const FileRead read = ReadFile(file_, kMostSettingsBytes);
    std::string why;
    if (auto values = read.bytes ? ValuesOf(*read.bytes, why) : std::nullopt) {
        values_ = std::move(*values);
        return;
    }
    const std::filesystem::path aside = AsideName(file_);
    std::filesystem::rename(file_, aside, error);
    std::cerr << "whiskerwall: settings file " << file_.filename() << " is "
              << (read.bytes ? "damaged" : read.problem) << (why.empty() ? "" : ": ")
              << ValidUtf8(why);
    if (error) std::cerr << " and cannot be moved aside; the settings start empty\n";
    else std::cerr << "; kept aside as " << aside.filename() << "\n";
}

int KeyValueSettings::GetInt(std::string_view key, int fallback) const {
    // The map's transparent comparator (std::less<>) finds a string_view without building a
    // std::string.
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if gives null when the variant holds another type, which leads to the fallback without
    // an exception.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float KeyValueSettings::GetFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string KeyValueSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

void KeyValueSettings::SetInt(std::string_view key, int value) { Set(key, value); }

void KeyValueSettings::SetFloat(std::string_view key, float value) {
    // A non-finite value would be dumped as null, and ValueOf refuses null, so the next load would
    // treat the whole file as damaged. The key keeps its earlier value instead.
    if (std::isfinite(value)) Set(key, value);
}

void KeyValueSettings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueSettings::Set(std::string_view key, Value value) {
    // Only a new key needs an owned string; for an existing one the assignment replaces value and
    // type together.
    const auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

bool KeyValueSettings::HasKey(std::string_view key) const { return values_.contains(key); }

void KeyValueSettings::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

bool KeyValueSettings::Flush() {
    // Starts as an object so that an empty store writes {}; a default Json would write null, which
    // ValuesOf rejects.
    Json document = Json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    // Bytes that are not UTF-8 cannot go into JSON; they are written as U+FFFD.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace);
    return WriteFileAtomically(file_, text + "\n");
}

}  // namespace ww
