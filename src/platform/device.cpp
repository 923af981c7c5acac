#include "platform/device.h"

#include <cmath>

namespace ww {

namespace {

// Lower-cased (ASCII only, whatever the C locale), with '-' for '_', and without an encoding
// or modifier ("de_DE.UTF-8@euro").
std::string Normalized(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string out;
    for (const char c : locale)
        out += c == '_' ? '-' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

// `subtags` follows "zh", e.g. "-hant-tw". A script decides; without one the region does.
bool IsTraditionalChinese(std::string_view subtags) {
    bool traditionalRegion = false;
    while (!subtags.empty()) {
        subtags.remove_prefix(1);  // the '-'
        const std::string_view tag = subtags.substr(0, subtags.find('-'));
        if (tag == "hans") return false;
        if (tag == "hant") return true;
        traditionalRegion = traditionalRegion || tag == "tw" || tag == "hk" || tag == "mo";
        subtags.remove_prefix(tag.size());
    }
    return traditionalRegion;
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
    struct Mapping {
        std::string_view code;
        std::string_view language;
    };
    // "in" is the old code for Indonesian that some systems still report.
    static constexpr Mapping kMappings[] = {
        {"en", "English"}, {"ko", "Korean"},     {"ja", "Japanese"},   {"de", "German"},
        {"fr", "French"},  {"es", "Spanish"},    {"pt", "Portuguese"}, {"ru", "Russian"},
        {"it", "Italian"}, {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"in", "Indonesian"},
    };
    const std::string code = Normalized(locale);
    const std::string_view primary = std::string_view(code).substr(0, code.find('-'));
    if (primary == "zh") {
        const std::string_view rest = std::string_view(code).substr(primary.size());
        return IsTraditionalChinese(rest) ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const Mapping& mapping : kMappings)
        if (mapping.code == primary) return std::string(mapping.language);
    return "English";
}

std::string Device::Version() const { return WHISKERWALL_VERSION; }

HeadlessDevice::HeadlessDevice(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

void HeadlessDevice::SetClock(DateTime now) {
    clock_ = now;
    pendingSeconds_ = 0;
}

void HeadlessDevice::Advance(double realSeconds) {
    if (!(realSeconds > 0) || !std::isfinite(realSeconds)) return;
    pendingSeconds_ += realSeconds;
    // The tolerance absorbs rounding: sixty sums of 1/60 fall a hair short of 1.
    const double whole = std::floor(pendingSeconds_ + 1e-9);
    if (whole < 1) return;
    clock_ = clock_.AddSeconds(static_cast<std::int64_t>(whole));
    pendingSeconds_ -= whole;
}

}  // namespace ww
