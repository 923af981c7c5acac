/*
 * Checks that ParseJson refuses text that is nested too deeply or malformed, and that a refusal
 * returns no document and fills in the reason.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

std::string Nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<size_t>(depth), '[') + inside +
           std::string(static_cast<size_t>(depth), ']');
}

TEST(ParseJson, RefusesNestingDeeperThanTheGamesFilesBeforeBuildingIt) {
    const std::string tooDeep = "nested deeper than " + std::to_string(kMostJsonDepth) + " levels";
    // An object counts as a level like an array: one object around kMostJsonDepth - 1 arrays
    // passes, two fail. 1e39 would fit a double, so its refusal shows that numbers are held as
    // float.
    const struct {
        std::string text;
        bool parsed;
        std::string why;
    } cases[] = {
        {Nested(kMostJsonDepth), true, ""},
        {Nested(kMostJsonDepth + 1), false, tooDeep},
        {"{\"a\": " + Nested(kMostJsonDepth - 1) + "}", true, ""},
        {"{\"a\": {\"b\": " + Nested(kMostJsonDepth - 1) + "}}", false, tooDeep},
        {"{\"first\": " + Nested(200000) + "}", false, tooDeep},
        // Brackets inside strings, escaped quotes among them, are text.
        {"[\"" + std::string(100, '[') + "\"]", true, ""},
        {"[\"\\\"" + std::string(100, '{') + "\"]", true, ""},
        {"[\"\\\\\"" + Nested(kMostJsonDepth) + "]", false, tooDeep},
        // Text the parser refuses says why, without the library's tag.
        {"{\"a\": 1,", false, "parse error at line 1, column 9"},
        {"]" + Nested(kMostJsonDepth + 1), false, "parse error at line 1, column 1"},
        {"[1e39]", false, "number overflow parsing '1e39'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string why;
        const std::optional<Json> doc = ParseJson(c.text, &why);
        EXPECT_EQ(doc.has_value(), c.parsed);
        // Only the start of the message is compared, so the rest of the parser's wording may vary.
        // With an empty c.why this holds for any message, and the next check takes over.
        EXPECT_EQ(why.substr(0, c.why.size()), c.why);
        EXPECT_EQ(why.empty(), c.parsed);
    }
    EXPECT_EQ(ParseJson("{\"a\": [1, 2]}"), Json::parse("{\"a\": [1, 2]}"));
}

}  // namespace
}  // namespace ww
