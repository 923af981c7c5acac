// Reads every #include in src/ and tools/ under ROOT and names each one that crosses the
// layers the wrong way; exits 1 when there is any.
//   layers_check ROOT
//
// The layers, lowest first, each built as its own library, and what their files include:
//   engine      src/platform     the engine alone
//   game        src/core, numbers, board, battle, collection, shop, bonus, ui
//                                the engine and the game
//   front ends  src/app/<name>   the engine, the game and itself, never another front end
//                                (sim, sdl, and web in the browser build)
//   tools       tools/<name>     the engine, the game and itself
// Only a front end includes SDL or Emscripten headers.
//
// Between game folders only the edges in kGameEdges below are allowed, each folder's row under
// its reason. Every folder works through the game manager in core, which owns parts of most
// of them, and ui holds both the shared panel pieces and the main screen that opens every
// panel, so the folders lean on one another; the table holds the edges the game has, and a
// new one is added here, with its reason, before the check passes. numbers includes no other
// game folder. A folder's own steps (a header named <folder>_steps.h) are included by that
// folder's files alone, whatever the table allows.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The other game folders each game folder may include, and why.
const std::map<std::string, std::set<std::string>> kGameEdges = {
    // Plain numbers and their formats, on the engine alone.
    {"numbers", {}},
    // The game manager holds the stage balance, the ad system and the audio and text
    // managers, and empties the pools of cats, enemies and bullets.
    // It holds each subsystem's state, declared in that subsystem's folder.
    {"core", {"numbers", "board", "battle", "bonus", "collection", "shop", "ui"}},
    // Slots hold battle's cats; merges and summons play sounds, take pooled objects and move
    // the tutorial on.
    {"board", {"core", "battle", "ui"}},
    // Cats stand in the board's slots; a stage opens what it leads to: a new cat, a box, its
    // shop background, the rebirth and the ad gift.
    {"battle", {"core", "numbers", "board", "collection", "shop", "bonus", "ui"}},
    // A card's change reaches battle's cats in the board's slots; the stars button opens the
    // shop.
    {"collection", {"core", "numbers", "board", "battle", "shop", "ui"}},
    // Boxes grant cards and are drawn with the card pieces; offers renew with the day and
    // double with an ad.
    {"shop", {"core", "collection", "bonus", "ui"}},
    // Boosts and the rebirth act on the cats in their slots; rewards open shop panels and
    // grant cards.
    {"bonus", {"core", "board", "battle", "collection", "shop", "ui"}},
    // The main screen, its navigation and the tutorial open every folder's panels.
    {"ui", {"core", "board", "battle", "collection", "shop", "bonus"}},
};

// Where a file or an included path belongs: the layer and the folder inside it.
struct Place {
    std::string layer;  // "engine", "game", "front end", "tool" or "" for none
    std::string folder;
};

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path)) parts.push_back(part.string());
    return parts;
}

// `parts` starts inside src/.
Place InSource(const std::vector<std::string>& parts) {
    if (parts.size() < 2) return {};
    if (parts[0] == "platform") return {"engine", "platform"};
    if (kGameEdges.count(parts[0])) return {"game", parts[0]};
    if (parts[0] == "app" && parts.size() >= 3) return {"front end", "app/" + parts[1]};
    return {};
}

Place OfFile(const std::string& relative) {
    const auto parts = Split(relative);
    if (parts.size() >= 3 && parts[0] == "tools") return {"tool", parts[1]};
    if (parts.size() >= 2 && parts[0] == "src")
        return InSource({parts.begin() + 1, parts.end()});
    return {};
}

// Why `from` may not include a header at `to`; empty when it may. `own` is the included
// path's first folder, which a tool's own headers start with; `ownSteps` tells that the
// header is its folder's own steps.
std::string Broken(const Place& from, const Place& to, const std::string& own, bool ownSteps) {
    if (from.layer == "tool" && to.layer.empty() && own == from.folder) return "";
    if (to.layer.empty()) return "the included folder is in no layer";
    if (from.layer == "engine")
        return to.layer == "engine" ? "" : "the engine includes nothing outside src/platform";
    if (to.layer == "front end" && from.folder != to.folder)
        return from.layer == "front end" ? "a front end never includes another front end"
                                          : "only a front end includes src/app";
    if (ownSteps && from.folder != to.folder)
        return "a folder's own steps are included by that folder alone";
    if (from.layer == "game" && to.layer == "game" && from.folder != to.folder &&
        !kGameEdges.at(from.folder).count(to.folder))
        return from.folder + " -> " + to.folder + " is not in the table of game folder edges";
    return "";
}

// `folder/folder_steps.h`: the steps a folder shares among its own files.
bool IsSteps(const std::string& header) {
    const auto parts = Split(header);
    return parts.size() == 2 && parts[1] == parts[0] + "_steps.h";
}

bool SystemHeaderOfAFrontEnd(const std::string& header) {
    return header.rfind("SDL", 0) == 0 || header.rfind("emscripten", 0) == 0;
}

const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");

int Check(const fs::path& root) {
    int broken = 0;
    std::vector<fs::path> files;
    for (const char* top : {"src", "tools"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry);
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string relative = fs::relative(file, root).generic_string();
        const Place from = OfFile(relative);
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, kInclude)) continue;
            const std::string header = match[2];
            std::string rule;
            if (from.layer.empty())
                rule = "the file's folder is in no layer";
            else if (match[1] == "<")
                rule = from.layer != "front end" && SystemHeaderOfAFrontEnd(header)
                           ? "only a front end includes SDL or Emscripten"
                           : "";
            else
                rule = Broken(from, InSource(Split(header)), Split(header)[0], IsSteps(header));
            if (rule.empty()) continue;
            std::cout << relative << ":" << number << ": includes " << match[1] << header
                      << (match[1] == "<" ? ">" : "\"") << ": " << rule << "\n";
            ++broken;
        }
    }
    if (broken) std::cout << broken << " include(s) cross the layers the wrong way\n";
    return broken ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !fs::is_directory(fs::path(argv[1]) / "src")) {
        std::cerr << "usage: layers_check ROOT (a folder holding src/)\n";
        return 2;
    }
    return Check(argv[1]);
}
