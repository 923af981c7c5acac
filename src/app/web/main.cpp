// whiskerwall in a browser page. The page's script mounts the data folder from IndexedDB,
// then starts the game here; from then on it calls in with every display refresh, touch,
// key and change of the page's life. `?debug` in the address shows the debug controls.
#include <emscripten.h>

#include <memory>
#include <string>

#include "app/web/web_app.h"

namespace {

std::unique_ptr<ww::web::WebApp> app;
std::string answer;  // the last text handed to the page

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void ww_start(int debug) {
    if (!app) app = std::make_unique<ww::web::WebApp>(debug != 0);
}

EMSCRIPTEN_KEEPALIVE int ww_refresh(double nowMs, int width, int height) {
    return app && app->Refresh(nowMs, width, height) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void ww_touch(int phase, float x, float y) {
    if (app) app->Touch(static_cast<ww::web::TouchPhase>(phase), x, y);
}

EMSCRIPTEN_KEEPALIVE void ww_wheel(float delta) {
    if (app) app->Wheel(delta);
}

EMSCRIPTEN_KEEPALIVE void ww_back() {
    if (app) app->Back();
}

EMSCRIPTEN_KEEPALIVE int ww_typing() { return app && app->Typing() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void ww_type(const char* text) {
    if (app && text) app->Type(text);
}

EMSCRIPTEN_KEEPALIVE void ww_backspace() {
    if (app) app->Backspace();
}

EMSCRIPTEN_KEEPALIVE void ww_enter() {
    if (app) app->Enter();
}

EMSCRIPTEN_KEEPALIVE void ww_page(int event) {
    if (app && event >= 0 && event <= 4) app->OnPage(static_cast<ww::web::PageEvent>(event));
}

EMSCRIPTEN_KEEPALIVE void ww_storage_written(int ok) {
    if (app) app->Storage().Finished(ok != 0);
}

// "x,y" of a tappable node's centre in output pixels, or "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* ww_node(const char* name) {
    float x = 0, y = 0;
    answer = app && name && app->NodeCentre(name, x, y) ? std::to_string(x) + "," + std::to_string(y)
                                                        : "";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ww_state() {
    answer = app ? app->StateJson() : "{}";
    return answer.c_str();
}

}  // extern "C"

int main() {
    // The page starts the game once its saved files are read back from IndexedDB.
    EM_ASM({ WhiskerwallPage.boot(); });
    return 0;
}
