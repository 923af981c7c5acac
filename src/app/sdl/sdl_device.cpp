#include "app/sdl/sdl_device.h"

#include <SDL.h>

#include <iostream>

namespace ww::sdl {

DateTime SdlDevice::Now() const { return DateTime::LocalNow(); }

std::string SdlDevice::SystemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = "English";
    // The first preferred locale the game knows; unknown ones (which map to English) are
    // passed over so a second choice can win.
    for (const SDL_Locale* at = locales; at && at->language; ++at) {
        std::string code = at->language;
        if (at->country) code += std::string("_") + at->country;
        const std::string found = LanguageFromLocale(code);
        // English is also the answer for unknown locales, so it counts only when the code itself
        // starts with "en".
        if (found != "English" || code.rfind("en", 0) == 0) {
            language = found;
            break;
        }
    }
    SDL_free(locales);
    return language;
}

void SdlDevice::OpenUrl(std::string url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        std::cerr << "whiskerwall: cannot open " << url << ": " << SDL_GetError() << "\n";
}

std::filesystem::path SdlDevice::DefaultDataFolder() {
    char* path = SDL_GetPrefPath("Whiskerwall", "Whiskerwall");
    if (!path) return {};
    // The path is copied before SDL's string is freed.
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace ww::sdl
