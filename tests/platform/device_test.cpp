/*
 * Covers the mapping from locale codes to the game's language names, and a headless device whose
 * clock a test controls. SetClock and Advance drive that clock; Advance gathers fractions until a
 * whole second can be added to Now. URLs opened and quit requests are read back from the device
 * afterwards.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ww {
namespace {

TEST(LanguageFromLocale, MapsLocaleCodesToTheGamesLanguages) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Both - and _ separate the parts, case is ignored, and an encoding or @ suffix is dropped.
    // The language part must match as a whole, so "kor" and "zhx" fall back to English. For
    // Chinese the script decides first, then the region, and a bare "zh" is Simplified.
    const Case kCases[] = {
        {"en", "English"},
        {"en_US.UTF-8", "English"},
        {"ko", "Korean"},
        {"ko-KR", "Korean"},
        {"ja_JP", "Japanese"},
        {"zh", "ChineseSimplified"},
        {"zh-CN", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh-Hans-HK", "ChineseSimplified"},  // the script wins over the region
        {"zh-Hant", "ChineseTraditional"},
        {"zh-Hant-CN", "ChineseTraditional"},
        {"zh_TW", "ChineseTraditional"},
        {"ZH-hk", "ChineseTraditional"},
        {"zh-MO", "ChineseTraditional"},
        {"de_DE.UTF-8@euro", "German"},
        {"fr-CA", "French"},
        {"es_419", "Spanish"},
        {"pt_BR", "Portuguese"},
        {"pt-PT", "Portuguese"},
        {"ru", "Russian"},
        {"it_IT", "Italian"},
        {"vi", "Vietnamese"},
        {"id", "Indonesian"},
        {"in_ID", "Indonesian"},
        // No text for these: the fallback.
        {"nl_NL", "English"},
        {"", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"kor", "English"},
        {"zhx", "English"},
    };
    for (const Case& c : kCases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(LanguageFromLocale, EveryAnswerIsAGameLanguage) {
    // "xx" takes the fallback path, so the fallback name must be in the list too.
    for (const char* locale : {"ko", "zh-Hant", "xx", "pt_BR", "id"}) {
        const std::string language = LanguageFromLocale(locale);
        EXPECT_NE(std::find(kLanguageNames.begin(), kLanguageNames.end(), language),
                  kLanguageNames.end())
            << language;
    }
}

TEST(HeadlessDevice, ClockAdvancesWithSimulatedRealTime) {
    HeadlessDevice device("/data");
    device.SetClock({2080, 4, 12, 5, 27, 0});
    // 1/60 has no exact binary form, so sixty of them may add up to slightly less than 1. The
    // clock must still reach the full second on frame 60.
    for (int frame = 0; frame < 60; ++frame) device.Advance(1.0 / 60);
    EXPECT_EQ(device.Now(), (DateTime{2080, 4, 12, 5, 27, 1}));

    for (int frame = 0; frame < 59; ++frame) device.Advance(1.0 / 60);
    EXPECT_EQ(device.Now(), (DateTime{2080, 4, 12, 5, 27, 1}));  // not yet a second
    device.Advance(1.0 / 60);
    EXPECT_EQ(device.Now(), (DateTime{2080, 4, 12, 5, 27, 2}));

    // 0.4 + 0.7 = 1.1 makes one second and carries 0.1. Had the -5 been added, the sum would be
    // negative and the clock would stand still.
    device.Advance(0.4);
    device.Advance(-5);  // time never runs backwards
    device.Advance(0.7);
    EXPECT_EQ(device.Now(), (DateTime{2080, 4, 12, 5, 27, 3}));
    device.Advance(86400 * 365);
    EXPECT_EQ(device.Now(), (DateTime{2081, 4, 12, 5, 27, 3}));
}

TEST(HeadlessDevice, ADayOfFramesAddsUpExactly) {
    HeadlessDevice device("/data");
    // These are 5184000 additions, enough for the rounding error of a plain running sum to grow.
    // The expected date also fixes a new device's clock at 2024-01-01 00:00:00.
    for (int frame = 0; frame < 60 * 60 * 60 * 24; ++frame) device.Advance(1.0 / 60);
    EXPECT_EQ(device.Now(), (DateTime{2024, 1, 2, 0, 0, 0}));
}

TEST(HeadlessDevice, SettingTheClockDropsThePendingFraction) {
    HeadlessDevice device("/data");
    device.Advance(0.9);
    device.SetClock({2024, 2, 29, 23, 59, 59});
    // If the pending 0.9 had survived SetClock, this half second would make 1.4 and already roll
    // over into March.
    device.Advance(0.5);
    EXPECT_EQ(device.Now(), (DateTime{2024, 2, 29, 23, 59, 59}));
    device.Advance(0.5);
    EXPECT_EQ(device.Now(), (DateTime{2024, 3, 1, 0, 0, 0}));
}

TEST(HeadlessDevice, RecordsWhatTheGameAskedFor) {
    HeadlessDevice device("/tmp/data");
    EXPECT_EQ(device.DataFolder(), "/tmp/data");
    EXPECT_EQ(device.SystemLanguage(), "English");
    device.SetLanguage("Korean");
    EXPECT_EQ(device.SystemLanguage(), "Korean");
    EXPECT_EQ(device.Version(), WHISKERWALL_VERSION);
    // An empty version macro would satisfy the comparison above, so emptiness is checked
    // separately.
    EXPECT_FALSE(device.Version().empty());

    // The requests go in through the Device interface, while the records are read from the
    // concrete class.
    Device& asGameSeesIt = device;
    asGameSeesIt.OpenUrl("https://example.com/review");
    asGameSeesIt.OpenUrl("https://example.com/privacy");
    asGameSeesIt.Quit();
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"https://example.com/review",
                                                             "https://example.com/privacy"}));
    EXPECT_EQ(device.QuitRequests(), 1);
}

}  // namespace
}  // namespace ww
