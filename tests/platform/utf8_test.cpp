#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(Utf8, TellsValidTextFromBytesThatAreNotAndReplacesTheBadBytes) {
    const std::string bad = "\xef\xbf\xbd";  // U+FFFD
    const struct {
        std::string bytes;
        bool valid;
        std::string shown;  // what ValidUtf8 makes of it
    } cases[] = {
        {"", true, ""},
        {"plain {\"json\"}", true, "plain {\"json\"}"},
        {"불꽃냥", true, "불꽃냥"},
        {"\xf0\x9f\x98\xba", true, "\xf0\x9f\x98\xba"},  // U+1F63A, four bytes
        {"\xf4\x8f\xbf\xbf", true, "\xf4\x8f\xbf\xbf"},  // U+10FFFF, the last code point
        {"\x80", false, bad},                           // a continuation byte alone
        {"\xc0\xaf", false, bad + bad},                 // overlong '/'
        {"\xe0\x80\xaf", false, bad + bad + bad},       // overlong again
        {"\xed\xa0\x80", false, bad + bad + bad},       // a UTF-16 surrogate
        {"\xf4\x90\x80\x80", false, bad + bad + bad + bad},  // past U+10FFFF
        {"\xe2\x82", false, bad + bad},                      // cut short
        {"ok\xf5\x80\x80\x80", false, "ok" + bad + bad + bad + bad},
        {"\xff", false, bad},
        {"last read: '\xff\xfe'!", false, "last read: '" + bad + bad + "'!"},
        {"냥\xe2\x82냥", false, "냥" + bad + bad + "냥"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(ValidUtf8(c.bytes), c.shown) << c.bytes;
        EXPECT_TRUE(IsValidUtf8(ValidUtf8(c.bytes))) << c.bytes;
    }
}

}  // namespace
}  // namespace ww
