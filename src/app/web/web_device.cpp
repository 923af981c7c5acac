#include "app/web/web_device.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

namespace ww::web {
namespace {

// navigator.languages (or navigator.language) joined by commas, cut to fit `size` bytes.
EM_JS(void, ww_browser_languages, (char* out, int size), {
    const list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language || "en"];
    stringToUTF8(list.join(","), out, size);
});

EM_JS(void, ww_open_url, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

}  // namespace

DateTime WebDevice::Now() const { return DateTime::LocalNow(); }

std::string WebDevice::SystemLanguage() const {
    std::array<char, 512> joined{};
    ww_browser_languages(joined.data(), static_cast<int>(joined.size()));
    const std::string list = joined.data();
    // The first preferred language the game knows; unknown ones (which map to English) are
    // passed over so a second choice can win.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string code = list.substr(start, end - start);
        const std::string found = LanguageFromLocale(code);
        if (found != "English" || code.rfind("en", 0) == 0) return found;
        start = end + 1;
    }
    return "English";
}

void WebDevice::OpenUrl(std::string url) { ww_open_url(url.c_str()); }

}  // namespace ww::web
