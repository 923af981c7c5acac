// One frame of a busy battle drawn by the window's scene renderer, against the same
// textures drawn with bare SDL calls from rectangles worked out beforehand: 27 cats on
// their slots, 20 enemies with hit-point bars, 40 projectiles and 80 labels. The run ends
// with the ratio of the two frame times. Needs a video driver: xvfb-run, or
// SDL_VIDEODRIVER=dummy for SDL's software renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/sdl/picture_cache.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sdl_libraries.h"
#include "app/sdl/text_cache.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/pixel_frame.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/screen_fit.h"
#include "platform/sprite.h"

namespace ww::sdl {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const char* const kCats[] = {"Sprite/element_fire", "Sprite/element_ice", "Sprite/element_wind",
                             "Sprite/element_poison", "Sprite/element_electric",
                             "Sprite/element_dark"};
const char* const kTexts[] = {"12", "1.5K", "327", "88.1M", "Lv.7", "+250", "9", "Stage 14",
                              "3.2B", "Boss"};

void BuildBusyScene(Scene& scene) {
    Node& world = scene.World();
    for (int i = 0; i < 27; ++i) {
        Sprite& slot = world.Add<Sprite>("slot");
        slot.picture = "Sprite/frame_normal";
        // Nine columns by three rows, the integer division picking the row: i = 26 gives column 8
        // and row 2, so x is 2.4 and y is -2.2.
        slot.localPosition = {-2.4f + 0.6f * (i % 9), -3.6f + 0.7f * static_cast<float>(i / 9), 0};
        slot.size = {0.58f, 0.58f};
        Sprite& cat = slot.Add<Sprite>("cat");
        cat.picture = kCats[i % 6];
        cat.size = {0.46f, 0.46f};
        cat.sortingOrder = 1;
        cat.flipX = i % 2 == 1;
    }
    for (int i = 0; i < 20; ++i) {
        Sprite& enemy = world.Add<Sprite>("enemy");
        enemy.picture = "Sprite/ufo";
        enemy.localPosition = {-2.5f + 0.26f * i, 1.5f + std::sin(i * 0.7f), 0};
        enemy.size = {0.5f, 0.5f};
        enemy.sortingOrder = 2;
        // The bar belongs to the canvas, so the enemy's world position is turned into screen units
        // first, then raised by 50.
        const Vec2 above = scene.camera.WorldToScreen(enemy.localPosition) + Vec2{0, 50};
        Image& back = scene.Canvas().Add<Image>("hpBack");
        back.picture = "Sprite/gauge_back";
        back.localPosition = {above.x, above.y, 0};
        back.size = {90, 16};
        Image& fill = back.Add<Image>("hpFill");
        fill.picture = "Sprite/gauge_fill";
        fill.size = {90, 16};
        fill.fillMethod = FillMethod::Horizontal;
        // Fills run from 0.2 to 0.2 + 0.04 * 19 = 0.96, so no bar is full and each has to be
        // cropped.
        fill.SetFillAmount(0.2f + 0.04f * i);
    }
    for (int i = 0; i < 40; ++i) {
        Sprite& shot = world.Add<Sprite>("shot");
        shot.picture = "Sprite/star";
        shot.localPosition = {-2.6f + 0.13f * i, -1.5f + 0.08f * i, 0};
        shot.localRotationDeg = 9.0f * i;
        shot.size = {0.18f, 0.18f};
        shot.sortingOrder = 3;
    }
    for (int i = 0; i < 80; ++i) {
        Label& label = scene.Canvas().Add<Label>("label");
        label.text = kTexts[i % 10];
        label.localPosition = {70 + 105.0f * (i % 10), 300 + 170.0f * static_cast<float>(i / 10), 0};
        label.size = {200, 60};
        label.fontSize = 40;
        label.color = i % 3 ? Color::White() : Color::Rgb(0xffd93b);
    }
}

// What the bare version draws: a texture, a source part and a place, fixed in advance.
struct BareCall {
    // Borrowed from the caches given to PlanBareCalls, so those must outlive the calls.
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect target;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color tint;
};

// Expects channels from 0 to 1; the cast drops the fraction, so 0.5 becomes 127 and 1 becomes 255.
SDL_Color Tint(Color c) {
    return {static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
            static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * 255)};
}

SDL_FRect Around(Vec2 centre, float w, float h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }

// The bare calls for the scene's nodes, with textures from caches of the bare run's own.
std::vector<BareCall> PlanBareCalls(const Scene& scene, PictureCache& pictures, TextCache& texts) {
    const ScreenFit box(kWidth, kHeight);
    std::vector<BareCall> calls;
    for (const Node* node : scene.DrawOrder()) {
        const PixelFrame frame = FrameOf(*node, scene.camera, box);
        const float w = frame.XScale() * node->size.x, h = frame.YScale() * node->size.y;
        // The x axis carries the node's rotation: (1, 0) gives 0 and (0, 1) gives 90, in the
        // degrees SDL_RenderCopyExF takes.
        const double angle = std::atan2(frame.xAxis.y, frame.xAxis.x) * 180 / 3.14159265358979;
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            const TextImage* text = texts.Get(label->text, {"English", false, 20, 100, TextAlign::Centre});
            // A label keeps the size of its rendered text, centred on the node, and is not
            // stretched to the node's own box.
            calls.push_back({text->texture.get(), {0, 0, text->width, text->height},
                             Around(frame.origin, static_cast<float>(text->width),
                                    static_cast<float>(text->height)),
                             0, SDL_FLIP_NONE, Tint(label->color)});
            continue;
        }
        std::string picture;
        float fill = 1;
        bool flip = false;
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
            picture = sprite->picture;
            flip = sprite->flipX;
        } else if (const auto* image = dynamic_cast<const Image*>(node)) {
            picture = image->picture;
            fill = image->FillAmount();
        } else {
            continue;  // the roots and the pools' holder draw nothing
        }
        SDL_Texture* texture = pictures.Get(picture, {w, h});
        if (!texture) continue;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const SDL_FRect whole = Around(frame.origin, w, h);
        // Source and target are cut by the same share, so a partly filled bar is cropped and not
        // squeezed: at 0.2, a texture 100 wide gives its left 20 pixels to the left fifth of the
        // place.
        calls.push_back({texture, {0, 0, static_cast<int>(tw * fill), th},
                         {whole.x, whole.y, w * fill, h}, angle,
                         flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, Tint(node->color)});
    }
    return calls;
}

// Waits for the frame to be finished, as presenting would.
void Finish(SDL_Renderer& renderer) {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    // Reading even one pixel back makes SDL send its queued draw calls and wait for the result;
    // without it the loop could time little more than the queueing. The 4 is the row length in
    // bytes.
    SDL_RenderReadPixels(&renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

// What both benchmarks share. Members are destroyed in reverse order, so the renderer goes before
// its window and both before the libraries; new fields must keep that order.
struct Bench {
    SdlLibraries libraries{SDL_INIT_VIDEO};
    WindowHandle window;
    RendererHandle renderer;
    Resources resources;
    Scene scene;

    bool Open(std::string& error) {
        if (!libraries.Ready()) {
            error = libraries.Error();
            return false;
        }
        window.reset(SDL_CreateWindow("render bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
        // Without a window the renderer stays null, so the one check below covers both failures.
        // The flags are 0, so vertical sync is not asked for; it would hold frame times to the
        // display's rate.
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
        if (!renderer) {
            error = SDL_GetError();
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer.get(), &info);
        // Puts the driver's name in the report's heading, because times from a software renderer
        // and a GPU can't be compared.
        benchmark::AddCustomContext("renderer", info.name);
        BuildBusyScene(scene);
        return true;
    }
};

// The library may call this several times while it settles on an iteration count. Each call builds
// a new renderer, so the first draw stays outside the timed loop to keep loading out of the
// figures.
void SceneRendererFrame(benchmark::State& state, Bench& bench) {
    SceneRenderer renderer(*bench.renderer, bench.resources);
    renderer.Draw(bench.scene);  // fills the caches
    for (auto _ : state) {
        renderer.Draw(bench.scene);
        Finish(*bench.renderer);
    }
}

void BareSdlFrame(benchmark::State& state, Bench& bench) {
    PictureCache pictures(*bench.renderer, bench.resources);
    FontChooser fonts;
    TextCache texts(*bench.renderer, fonts);
    const std::vector<BareCall> calls = PlanBareCalls(bench.scene, pictures, texts);
    SDL_Renderer& renderer = *bench.renderer;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(&renderer, 0x1b, 0x17, 0x24, 255);
        SDL_RenderClear(&renderer);
        for (const BareCall& call : calls) {
            // Colour and alpha belong to the texture, not to the draw, so they are set each time:
            // labels 0 and 10 show the same text, the first yellow and the second white.
            SDL_SetTextureColorMod(call.texture, call.tint.r, call.tint.g, call.tint.b);
            SDL_SetTextureAlphaMod(call.texture, call.tint.a);
            SDL_RenderCopyExF(&renderer, call.texture, &call.source, &call.target, call.angle,
                              nullptr, call.flip);
        }
        Finish(renderer);
    }
    // With every picture loaded this is 27 slots + 27 cats + 20 enemies + 40 bar images + 40 shots
    // + 80 labels = 234.
    state.counters["draws"] = static_cast<double>(calls.size());
}

// Prints the ratios of the two frame times (the medians, with repetitions) once both ran.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single runs pass too, so without repetitions the plain time is kept; with them the
            // median is reported after the single runs and overwrites their entry.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            times_[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                  run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const {
        // These names must match the ones registered in main. If a filter left one benchmark out,
        // there is no ratio and nothing is printed.
        const auto ours = times_.find("SceneRendererFrame"), bare = times_.find("BareSdlFrame");
        if (ours == times_.end() || bare == times_.end()) return;
        // Both benchmarks use the same unit, so it cancels out: 300 against 200 microseconds
        // prints 1.50x.
        std::printf("scene renderer / bare SDL: %.2fx wall time, %.2fx CPU time\n",
                    ours->second.wall / bare->second.wall, ours->second.cpu / bare->second.cpu);
    }

private:
    struct Times {
        double wall;
        double cpu;
    };
    std::map<std::string, Times> times_;
};

}  // namespace
}  // namespace ww::sdl

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ww::sdl::Bench bench;
    std::string error;
    if (!bench.Open(error)) {
        std::fprintf(stderr, "render bench: no renderer (%s); run under xvfb-run or with "
                             "SDL_VIDEODRIVER=dummy\n", error.c_str());
        return 1;
    }
    // Registered at run time because the benchmarks need the opened Bench. std::ref passes that
    // one object without copying it, and it lives in main until the runs are over.
    benchmark::RegisterBenchmark("SceneRendererFrame", ww::sdl::SceneRendererFrame, std::ref(bench))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BareSdlFrame", ww::sdl::BareSdlFrame, std::ref(bench))
        ->Unit(benchmark::kMicrosecond);
    ww::sdl::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
