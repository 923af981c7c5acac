#include "platform/json.h"

namespace ww {

namespace {

// Counts the brackets outside strings. Where the text stops being JSON the parser stops too,
// so up to there this depth is the parser's.
bool NestsDeeperThan(std::string_view text, int most) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > most) return true;
        } else if (c == ']' || c == '}') {
            if (--depth < 0) return false;  // the parser refuses the text here
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* why) {
    if (NestsDeeperThan(text, kMostJsonDepth)) {
        if (why) *why = "nested deeper than " + std::to_string(kMostJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // "[json.exception.parse_error.101] parse error at line 3, ...": the part after the tag.
        if (why) {
            const std::string what = error.what();
            const std::size_t tag = what.find("] ");
            *why = tag == std::string::npos ? what : what.substr(tag + 2);
        }
        return std::nullopt;
    }
}

}  // namespace ww
