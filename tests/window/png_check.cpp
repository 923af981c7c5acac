// Says whether a screenshot is a real picture of the game: not blank and not one colour,
// but many colours (anti-aliased art and text) over a fair share of its pixels.
//   whiskerwall-png-check FILE [--size WxH] [--letterboxed | --filled]
// --letterboxed also wants the bar colour down the left and right edges; --filled wants the
// game drawn out to all four edges, with no bar along any of them.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

// Exactly 64 colours are enough, since the test below is a strict less-than.
constexpr int kMinColours = 64;
constexpr double kMinShareOffBackground = 0.01;
constexpr std::uint32_t kBarColour = 0x1b1724;

// SDL allocates surfaces itself, so they must go back through SDL_FreeSurface and not delete.
// unique_ptr skips this call when it holds null.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Needs four bytes per pixel and x, y inside the picture; neither is checked. Bytes 1b 17 24 ff
// give 0x1b1724: alpha is dropped, so pixels that differ only in alpha count as one colour.
std::uint32_t Rgb(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];  // RGBA32 bytes
}

// Whether the whole edge line from (x, y), stepping (dx, dy), is the bar colour.
bool EdgeIsBar(const SDL_Surface& s, int x, int y, int dx, int dy) {
    for (; x < s.w && y < s.h; x += dx, y += dy)
        if (Rgb(s, x, y) != kBarColour) return false;
    return true;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "png-check: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Fail("usage: whiskerwall-png-check FILE [--size WxH] [--letterboxed | --filled]");
    int wantW = 0, wantH = 0;
    bool letterboxed = false;
    bool filled = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--letterboxed") letterboxed = true;
        else if (arg == "--filled") filled = true;
        else if (arg == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &wantW, &wantH) == 2) continue;
        else return Fail("bad argument '" + arg + "'");
    }
    Surface loaded(IMG_Load(argv[1]));
    if (!loaded) return Fail(std::string("cannot read ") + argv[1] + ": " + IMG_GetError());
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return Fail(SDL_GetError());
    const SDL_Surface& s = *rgba;
    if (wantW && (s.w != wantW || s.h != wantH))
        return Fail("the picture is " + std::to_string(s.w) + "x" + std::to_string(s.h));

    std::map<std::uint32_t, long> counts;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) ++counts[Rgb(s, x, y)];
    long dominant = 0;
    for (const auto& [colour, count] : counts) dominant = std::max(dominant, count);
    const double total = static_cast<double>(s.w) * s.h;
    const double offBackground = 1 - dominant / total;
    std::printf("png-check: %dx%d, %zu colours, %.1f%% off the main colour\n", s.w, s.h,
                counts.size(), offBackground * 100);
    if (static_cast<int>(counts.size()) < kMinColours)
        return Fail("too few colours for a real picture");
    if (offBackground < kMinShareOffBackground) return Fail("the picture is almost one colour");
    if (letterboxed)
        for (int y = 0; y < s.h; y += 7)
            if (Rgb(s, 0, y) != kBarColour || Rgb(s, s.w - 1, y) != kBarColour)
                return Fail("no letterbox bar at row " + std::to_string(y));
    if (filled) {
        for (const auto& [edge, bar] : {std::pair{"top", EdgeIsBar(s, 0, 0, 1, 0)},
                                        std::pair{"bottom", EdgeIsBar(s, 0, s.h - 1, 1, 0)},
                                        std::pair{"left", EdgeIsBar(s, 0, 0, 0, 1)},
                                        std::pair{"right", EdgeIsBar(s, s.w - 1, 0, 0, 1)}})
            if (bar) return Fail(std::string("a bar along the ") + edge + " edge");
    }
    return 0;
}
