/*
 * Checks the language, clock and quit flag that SdlDevice reports, using SDL's preferred-locales
 * hint to stand in for the system's settings and the C library's local time as the reference.
 */
#include "app/sdl/sdl_device.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace ww::sdl {
namespace {

TEST(SdlDevice, SystemLanguageIsTheFirstPreferredLocaleTheGameKnows) {
    const struct {
        const char* locales;
        const char* language;
    } cases[] = {
        {"ko_KR", "Korean"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_CN,en_US", "ChineseSimplified"},
        {"nl_NL,ja_JP", "Japanese"},  // Dutch is not translated: the next choice wins
        {"en_GB,de_DE", "English"},   // English chosen on purpose stays
        {"nl_NL", "English"},
    };
    // One device serves every case, so the language must follow the hint at each call and not be
    // fixed at construction.
    const SdlDevice device("/tmp");
    for (const auto& c : cases) {
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.locales);
        EXPECT_EQ(device.SystemLanguage(), c.language) << c.locales;
    }
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
}

TEST(SdlDevice, TheClockIsTheLocalWallClock) {
    const SdlDevice device("/tmp");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    const DateTime expected{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                            local.tm_hour,        local.tm_min,     local.tm_sec};
    // The two clocks are read at slightly different moments. Comparing whole second counts also
    // holds across midnight, where 23:59:59 and 00:00:00 are one apart.
    EXPECT_LE(std::abs(device.Now().ToSeconds() - expected.ToSeconds()), 2);
}

TEST(SdlDevice, QuitIsRememberedForTheFrameLoop) {
    SdlDevice device("/data/here");
    EXPECT_FALSE(device.QuitRequested());
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
    EXPECT_EQ(device.DataFolder(), "/data/here");
}

}  // namespace
}  // namespace ww::sdl
