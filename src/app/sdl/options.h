// The window's command line: window size, data folder, and the scripted runs that tests
// and screenshots use (a frame count, a PNG to write at the end, taps, drags and back keys at
// given frames).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math.h"

namespace ww::sdl {

// A touch (down and up) at a canvas point, injected before frame `frame` (1 is the first).
struct ScriptedTap {
    Vec2 canvasPx;
    int frame = 1;
    friend bool operator==(const ScriptedTap&, const ScriptedTap&) = default;
};

// A finger put down at `from` before frame `downFrame`, slid in a straight line and lifted
// at `to` before frame `upFrame`; a lift after the last frame leaves the thing carried.
struct ScriptedDrag {
    Vec2 from;
    Vec2 to;
    int downFrame = 1;
    int upFrame = 2;
    friend bool operator==(const ScriptedDrag&, const ScriptedDrag&) = default;
};

struct Options {
    static constexpr int kDefaultScreenshotFrames = 90;

    int windowWidth = 540;
    int windowHeight = 960;
    std::filesystem::path dataFolder;  // empty: the system's per-user folder
    std::filesystem::path screenshot;  // empty: none
    int frames = 0;                    // stop after this many frames; 0 runs until quit
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedDrag> drags;
    std::vector<int> backKeyFrames;  // the back key pressed before each of these frames
    bool help = false;
    bool debug = false;  // the debug controls in any build
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the line made sense
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace ww::sdl
