/*
 * Resolves clip names to asset paths and passes them to the page's JavaScript sound object.
 * Effects and music share one lookup, whose empty result means nothing to play. Effect volume is
 * multiplied in here; music volume is kept by the page.
 */
#include "app/web/web_audio.h"

#include <emscripten.h>

namespace ww::web {
namespace {

EM_JS(void, ww_play_effect, (const char* file, float volume), {
    WhiskerwallPage.sound.effect(UTF8ToString(file), volume);
});
EM_JS(void, ww_play_music, (const char* file, int loop), {
    WhiskerwallPage.sound.music(UTF8ToString(file), loop != 0);
});
EM_JS(void, ww_music_volume, (float volume), { WhiskerwallPage.sound.musicVolume(volume); });
EM_JS(void, ww_stop_music, (), { WhiskerwallPage.sound.stopMusic(); });

}  // namespace

std::string WebAudio::Clip(std::string_view name) {
    const std::string file = "Sound/" + std::string(name) + ".wav";
    if (missing_.contains(file)) return {};
    if (!resources_.Exists(file)) {
        missing_.insert(file);
        resources_.Report(file, "is missing (no " + resources_.PathOf(file).string() + ")");
        return {};
    }
    return resources_.PathOf(file).string();
}

void WebAudio::PlayEffect(std::string_view name, float volume) {
    const float level = ClampVolume(volume) * effectVolume_;
    // Tested before the lookup, so a muted effect never reports a missing clip; the negated form
    // also stops a NaN level.
    if (!(level > 0)) return;
    const std::string file = Clip(name);
    if (!file.empty()) ww_play_effect(file.c_str(), level);
}

void WebAudio::PlayMusic(std::string_view name, bool loop) {
    const std::string file = Clip(name);
    // A missing track silences the previous one instead of letting it play on.
    if (file.empty()) ww_stop_music();
    else ww_play_music(file.c_str(), loop ? 1 : 0);
}

void WebAudio::SetMusicVolume(float volume) { ww_music_volume(ClampVolume(volume)); }

void WebAudio::StopMusic() { ww_stop_music(); }

}  // namespace ww::web
