/*
 * Connects the browser page to the engine: refreshes become frames, and touches, keys and page
 * events become engine input or pauses. Refresh paces the frame, runs and draws it, lets the
 * director follow up, handles a quit request and last looks for changed files to store. Touches
 * and NodeCentre convert through the renderer's box, so they refer to the last frame drawn.
 * StateJson gathers a report without changing the game.
 */
#include "app/web/web_app.h"

#include "board/cat_slot.h"
#include "core/save_file.h"
#include "platform/json.h"
#include "platform/node_names.h"
#include "platform/simulated_networks.h"
#include "ui/panel.h"
#include "ui/text_manager.h"

namespace ww::web {

// The members are built in the order the class declares them, and later ones take earlier ones as
// arguments: the engine needs the device and audio, the director and renderer need the engine.
// Keep that order when adding a member.
WebApp::WebApp(bool debug)
    : device_(kDataFolder),
      audio_(Resources(kAssetsFolder)),
      engine_(device_, audio_, kAssetsFolder),
      director_(engine_),
      renderer_(engine_.resources),
      storage_(kDataFolder),
      systemLanguage_(device_.SystemLanguage()) {
    // One list of unusable game files for the whole game, whichever part met them.
    audio_.UseResources(engine_.resources);
    AddSimulatedNetworks(engine_);
    if (debug) engine_.debugControls = true;
    director_.Open("Title");
}

// Returns a view into a constant table or into systemLanguage_, which is a member so that the view
// outlives the call. A stored index outside the table counts as no choice.
std::string_view WebApp::CurrentLanguage() const {
    const int stored = engine_.settings.GetInt("language", -1);
    if (stored >= 0 && stored < kLanguageCount) return kLanguageTableNames[stored];
    return systemLanguage_;
}

bool WebApp::Refresh(double nowMs, int outputWidth, int outputHeight) {
    // A display faster than 60 Hz skips the refreshes that come too early (with a little
    // slack, so a 60 Hz display whose refreshes jitter never skips).
    const double now = nowMs / 1000.0;
    // A refresh that is 3 ms early runs its frame; one that is 5 ms early is skipped, and
    // StartFrame is not called for it.
    if (pacer_.SecondsToWait(now) > 0.004) return false;
    const double seconds = pacer_.StartFrame(now);
    // The screen's shape first: the bars hold to its edges before the frame lays them out.
    engine_.scene.SetScreen(ScreenFit(outputWidth, outputHeight).Screen());
    engine_.RunFrame(seconds, [&] {
        // Set again for each drawn frame, so a language changed in the settings reaches the labels
        // without further notice.
        renderer_.SetLanguage(CurrentLanguage());
        renderer_.Draw(engine_.scene, outputWidth, outputHeight);
    });
    director_.AfterFrame();
    if (device_.TakeQuitRequest()) {
        // A page cannot close itself: the game ends as on quitting (which saves), and the
        // title comes back.
        director_.Game().Quit();
        director_.Open("Title");
    }
    // Comes after the quit handling, so files written by Quit are noticed in the same refresh.
    storage_.AfterFrame();
    ++frames_;
    return true;
}

void WebApp::Touch(TouchPhase phase, float x, float y) {
    const Vec2 canvas = renderer_.Box().ToCanvas({x, y});
    switch (phase) {
    case TouchPhase::Down: engine_.input.TouchDown(canvas); return;
    case TouchPhase::Move: engine_.input.TouchMove(canvas); return;
    case TouchPhase::Up: engine_.input.TouchUp(canvas); return;
    }
}

void WebApp::Type(std::string text) {
    if (Typing()) engine_.input.TypeText(std::move(text));
}

void WebApp::Backspace() {
    if (Typing()) engine_.input.KeyBackspace();
}

void WebApp::Enter() {
    if (Typing()) engine_.input.KeyEnter();
}

// hidden_ makes repeated Hidden or Shown events harmless: only a real change pauses or resumes.
// Closing neither tests nor sets it, so it pauses and stores even when the page is already hidden.
void WebApp::OnPage(PageEvent event) {
    GameScene& game = director_.Game();
    switch (event) {
    case PageEvent::Hidden:
        if (hidden_) return;
        hidden_ = true;
        game.Pause(true);
        // Follows the pause, so that files written during it are part of this look at the folder.
        storage_.Now();
        return;
    case PageEvent::Shown:
        if (!hidden_) return;
        hidden_ = false;
        game.Pause(false);
        return;
    case PageEvent::Blurred: game.Focus(false); return;
    case PageEvent::Focused: game.Focus(true); return;
    case PageEvent::Closing:
        game.Pause(true);
        storage_.Now();
        return;
    }
}

// The slot id is compared as text: "slot:15" finds the slot with id 15, while "slot:015" finds
// none. When nothing matches, x and y are left untouched.
bool WebApp::NodeCentre(std::string_view name, float& x, float& y) {
    const Node* node = nullptr;
    if (name.rfind("slot:", 0) == 0) {
        const GameManager* game = director_.Game().Manager();
        const std::string id(name.substr(5));
        for (const CatSlot* slot : game ? game->board.allSlots : std::vector<CatSlot*>{})
            if (std::to_string(slot->id) == id) node = slot;
    } else {
        node = FindNamed(engine_.scene, name);
    }
    if (!node) return false;
    const Vec2 at = renderer_.Box().ToPixels(engine_.scene.CentreOf(*node));
    x = at.x;
    y = at.y;
    return true;
}

std::string WebApp::StateJson() {
    Json state = Json::object();
    state["scene"] = director_.Current();
    state["frames"] = frames_;
    state["language"] = std::string(CurrentLanguage());
    state["storageWrites"] = storage_.Writes();
    state["storageFailures"] = storage_.Failures();
    Json problems = Json::array();
    for (const AssetProblem& problem : engine_.resources.Problems())
        problems.push_back(problem.name + " " + problem.what);
    state["assetProblems"] = problems;
    if (const GameManager* manager = director_.Game().Manager()) {
        // The record is parsed back so that it nests as an object rather than as a quoted string.
        // The last argument turns off exceptions: text that does not parse gives a discarded
        // value.
        state["record"] = Json::parse(RecordToJson(manager->myInfo), nullptr, false);
        Json panels = Json::array();
        for (const Node* panel : manager->panels.Open()) panels.push_back(panel->Name());
        state["panels"] = std::move(panels);
        state["enemiesAlive"] = manager->battle.aliveEnemies.size();
        Json open = Json::array();
        for (const CatSlot* slot : manager->board.allSlots)
            if (slot->IsOpen()) open.push_back(slot->id);
        state["openSlots"] = std::move(open);
    }
    return state.dump();
}

}  // namespace ww::web
