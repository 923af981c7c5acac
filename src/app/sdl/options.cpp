/*
 * Turns command-line arguments into an Options value plus an error text. ParseOptions walks the
 * arguments once, hands each value to the parser for its shape and stops at the first argument it
 * cannot accept. Sizes, taps and drags are cut at their separator characters, and the pieces end
 * up in ParseInt or ParseFloat, which accept a piece only when the number uses all of it.
 */
#include "app/sdl/options.h"

#include <charconv>
#include <cmath>

namespace ww::sdl {
namespace {

constexpr int kMaxWindowSide = 16384;
constexpr int kMaxFrames = 100'000'000;

// from_chars stops at the first character it cannot use, so "12px" reads 12 but leaves at short of
// end and is refused. Empty text, a leading plus or space, and values too large for an int fail
// through ec. A false result may still have changed out.
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && at == end;
}

bool ParseFloat(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    // from_chars also reads "inf" and "nan"; isfinite keeps them out of the coordinates.
    return ec == std::errc{} && at == end && std::isfinite(out);
}

// "WxH" with both sides positive.
bool ParseSize(std::string_view text, int& width, int& height) {
    // Cuts at the first x: 540x960 gives 540 and 960, while 1x2x3 fails because "2x3" is not
    // wholly a number.
    const size_t x = text.find('x');
    return x != std::string_view::npos && ParseInt(text.substr(0, x), width) &&
           ParseInt(text.substr(x + 1), height) && width > 0 && height > 0 &&
           width <= kMaxWindowSide && height <= kMaxWindowSide;
}

// "X,Y@FRAME".
bool ParseTap(std::string_view text, ScriptedTap& tap) {
    const size_t comma = text.find(',');
    const size_t at = text.find('@');
    // An @ before the comma would make the length at - comma - 1 wrap around. In "540,960@3" the
    // comma is at 3 and the @ at 7, so the middle piece is 3 characters from index 4.
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma)
        return false;
    return ParseFloat(text.substr(0, comma), tap.canvasPx.x) &&
           ParseFloat(text.substr(comma + 1, at - comma - 1), tap.canvasPx.y) &&
           ParseInt(text.substr(at + 1), tap.frame) && tap.frame >= 1;
}

// "X,Y>X2,Y2@DOWN-UP" with the lift after the touch.
bool ParseDrag(std::string_view text, ScriptedDrag& drag) {
    const size_t arrow = text.find('>');
    const size_t at = text.find('@');
    // The search starts at the @ so that a minus sign in a coordinate is not taken for the frame
    // separator: "-10,20>30,40@5-9" still gives frames 5 and 9.
    const size_t dash = text.find('-', at == std::string_view::npos ? text.size() : at);
    if (arrow == std::string_view::npos || at == std::string_view::npos || at < arrow ||
        dash == std::string_view::npos)
        return false;
    ScriptedTap from, to;
    // Each end gets a dummy frame so that ParseTap can read it; only the point is kept.
    const std::string fromText = std::string(text.substr(0, arrow)) + "@1";
    const std::string toText = std::string(text.substr(arrow + 1, at - arrow - 1)) + "@1";
    if (!ParseTap(fromText, from) || !ParseTap(toText, to)) return false;
    drag.from = from.canvasPx;
    drag.to = to.canvasPx;
    return ParseInt(text.substr(at + 1, dash - at - 1), drag.downFrame) &&
           ParseInt(text.substr(dash + 1), drag.upFrame) && drag.downFrame >= 1 &&
           drag.upFrame > drag.downFrame;
}

}  // namespace

// The defaults 540x960 and 90 are typed out here, so they must be changed together with those in
// Options.
std::string UsageText() {
    return "usage: whiskerwall [--window WxH] [--data-dir DIR]\n"
           "                   [--screenshot FILE] [--frames N] [--tap-at X,Y@FRAME]...\n"
           "                   [--drag-at X,Y>X2,Y2@DOWN-UP]... [--back-at FRAME]... [--debug]\n"
           "  --window WxH        window size in screen points (default 540x960)\n"
           "  --data-dir DIR      where the save and settings live\n"
           "  --screenshot FILE   write a PNG of the window after the last frame\n"
           "  --frames N          stop after N frames (default 90 with --screenshot)\n"
           "  --tap-at X,Y@FRAME  touch the canvas point (1080x1920, y up) at that frame\n"
           "  --drag-at X,Y>X2,Y2@DOWN-UP\n"
           "                      touch X,Y at frame DOWN, slide, lift at X2,Y2 at frame UP\n"
           "  --back-at FRAME     press the back key at that frame\n"
           "  --debug             show the debug controls (always shown in a debug build)\n";
}

// Expects the arguments without the program's name, since args[0] is already read as a flag.
// Repeated taps, drags and back keys add up; for other valued flags the last one wins. Options
// read before an error stay filled in, so check error first.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    bool framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            o.help = true;
            continue;
        }
        if (flag == "--debug") {
            o.debug = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            parsed.error = flag.rfind("--", 0) == 0 ? flag + " needs a value"
                                                    : "unexpected argument '" + flag + "'";
            return parsed;
        }
        // The next argument is taken whatever it looks like: in "--window --debug" the second word
        // is the size, and fails as one.
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--window") {
            ok = ParseSize(value, o.windowWidth, o.windowHeight);
        } else if (flag == "--data-dir") {
            o.dataFolder = value;
            ok = !value.empty();
        } else if (flag == "--screenshot") {
            o.screenshot = value;
            ok = !value.empty();
        } else if (flag == "--frames") {
            ok = ParseInt(value, o.frames) && o.frames >= 1 && o.frames <= kMaxFrames;
            framesGiven = true;
        } else if (flag == "--tap-at") {
            ScriptedTap tap;
            ok = ParseTap(value, tap);
            // Added even when parsing failed; the check after the chain then returns with an
            // error.
            o.taps.push_back(tap);
        } else if (flag == "--drag-at") {
            ScriptedDrag drag;
            ok = ParseDrag(value, drag);
            o.drags.push_back(drag);
        } else if (flag == "--back-at") {
            int frame = 0;
            ok = ParseInt(value, frame) && frame >= 1;
            o.backKeyFrames.push_back(frame);
        } else {
            parsed.error = "unknown option '" + flag + "'";
            return parsed;
        }
        if (!ok) {
            parsed.error = "bad value '" + value + "' for " + flag;
            return parsed;
        }
    }
    // Done after the loop so that the order of --frames and --screenshot does not matter. Without
    // it a screenshot run would keep frames at 0 and not stop by itself.
    if (!o.screenshot.empty() && !framesGiven) o.frames = Options::kDefaultScreenshotFrames;
    return parsed;
}

}  // namespace ww::sdl
