// The game in a browser page: the engine with the page's device and sound, one frame per
// display refresh (capped at 60 a second), drawing through the canvas, the player's touches
// and keys, the page's life (hidden, shown, closed) and the saves kept in IndexedDB.
#pragma once

#include <string>
#include <string_view>

#include "app/web/canvas_renderer.h"
#include "app/web/idb_flush.h"
#include "app/web/web_audio.h"
#include "app/web/web_device.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "ui/scene_director.h"

namespace ww::web {

enum class PageEvent { Hidden = 0, Shown = 1, Blurred = 2, Focused = 3, Closing = 4 };
enum class TouchPhase { Down = 0, Move = 1, Up = 2 };

class WebApp {
public:
    static constexpr const char* kAssetsFolder = "/assets";
    static constexpr const char* kDataFolder = "/data";

    explicit WebApp(bool debug);
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // One display refresh at `nowMs` (the page's clock); false when it was skipped to keep
    // to 60 frames a second.
    bool Refresh(double nowMs, int outputWidth, int outputHeight);

    // The touch at output pixel (x, y) of the canvas (the mouse or the first finger).
    void Touch(TouchPhase phase, float x, float y);
    void Wheel(float delta) { engine_.input.Wheel(delta); }
    void Back() { engine_.input.Back(); }
    // Typing reaches the game only while one of its input fields is focused.
    void Type(std::string text);
    void Backspace();
    void Enter();
    bool Typing() const { return engine_.ui.Focused() != nullptr; }
    void OnPage(PageEvent event);
    IdbFlush& Storage() { return storage_; }

    // For the page's own test: the centre of a shown node by its runner name ("makeBtn",
    // "SettingPanel/xBtn") or of a slot ("slot:15"), in output pixels, or nothing; and the
    // state as one JSON text.
    bool NodeCentre(std::string_view name, float& x, float& y);
    std::string StateJson();

private:
    // The language of the words on screen: the stored choice, else the browser's.
    std::string_view CurrentLanguage() const;

    WebDevice device_;
    WebAudio audio_;
    Engine engine_;
    SceneDirector director_;
    CanvasRenderer renderer_;
    IdbFlush storage_;
    FramePacer pacer_;
    std::string systemLanguage_;
    bool hidden_ = false;
    long frames_ = 0;
};

}  // namespace ww::web
