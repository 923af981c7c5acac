/*
 * Turns a scene into one list of drawing commands and hands it to the page in a single call per
 * frame. Draw fits the canvas to the output, starts the list, and lets DrawNodes walk the scene
 * through NodeCalls, which translates each call into a DrawList command. Pictures travel
 * separately: the first use of a name sends its SVG to the page, and later commands carry only its
 * number.
 */
#include "app/web/canvas_renderer.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/device.h"
#include "platform/node_drawing.h"

namespace ww::web {
namespace {

EM_JS(void, ww_define_picture, (int id, const char* svg, int length), {
    WhiskerwallPage.pictures.define(id, UTF8ToString(svg, length));
});
// A float pointer is a byte address while HEAPF32 counts in 4-byte elements, hence the shift:
// address 1024 with 10 numbers becomes elements 256 to 266, the end excluded. Both subarrays are
// views of the program's memory, not copies, so the page must finish with them before the call
// returns.
EM_JS(void, ww_draw, (const float* numbers, int count, const char* bytes, int length), {
    WhiskerwallPage.draw(HEAPF32.subarray(numbers >> 2, (numbers >> 2) + count),
                         HEAPU8.subarray(bytes, bytes + length));
});

// A picture's number on the page; -1, a flat fill, when there is none.
struct PictureId {
    int id = -1;
    // 0 is the number of the first picture, so only negative ids count as no picture.
    explicit operator bool() const { return id >= 0; }
};

}  // namespace

class CanvasRenderer::NodeCalls {
public:
    explicit NodeCalls(CanvasRenderer& renderer) : r_(renderer) {}

    // The browser rasterises each picture at the size it is drawn.
    PictureId Picture(const std::string& name, Vec2 /*drawnPx*/) { return {r_.Picture(name)}; }
    void Clip(PixelBox box) { r_.list_.Clip(box); }
    void Quad(PictureId picture, const PixelFrame& frame, ww::Rect rect, Color color, bool flipX,
              ww::Rect part) {
        r_.list_.Quad(frame, rect, color, picture.id, flipX, part);
    }
    void Fan(PictureId picture, const PixelFrame& frame, ww::Rect rect,
             const std::vector<Vec2>& unitFan, Color color) {
        r_.list_.Fan(frame, rect, color, picture.id, unitFan);
    }
    void Text(std::string_view text, const PixelFrame& frame, Vec2 box, const BoxText& set,
              Color color) {
        r_.list_.Text(frame, box, color, text,
                      {set.pixelSize, set.wrapPx, set.align, set.bold, r_.language_});
    }

private:
    CanvasRenderer& r_;
};

CanvasRenderer::CanvasRenderer(const Resources& resources) : resources_(resources) {}

void CanvasRenderer::SetLanguage(std::string_view language) {
    // A language that is not in kLanguageNames falls back to index 0.
    const auto found = std::find(kLanguageNames.begin(), kLanguageNames.end(), language);
    language_ = found == kLanguageNames.end() ? 0
                                              : static_cast<int>(found - kLanguageNames.begin());
}

int CanvasRenderer::Picture(const std::string& name) {
    // The name is entered as -1 before the file is read, so a failure is remembered too: later
    // frames return -1 at once, without reading or reporting again.
    const auto [entry, added] = pictures_.try_emplace(name, -1);
    if (!added) return entry->second;
    const std::string file = name + ".svg";
    const std::optional<std::string> svg = resources_.ReadText(file);
    if (!svg || svg->empty()) {
        resources_.Report(file, svg ? "is damaged: empty" : "is missing");
        return -1;
    }
    // Numbers are used up only by pictures that loaded. A good picture, a missing one and another
    // good one get 0, -1 and 1.
    entry->second = nextPicture_++;
    ww_define_picture(entry->second, svg->data(), static_cast<int>(svg->size()));
    return entry->second;
}

void CanvasRenderer::Draw(const Scene& scene, int width, int height) {
    // Kept after the frame because touches and node positions are converted through Box().
    box_ = ScreenFit(width, height);
    list_.Begin(box_, kBarColour, kCanvasColour);
    NodeCalls calls(*this);
    DrawNodes(scene, box_, calls);
    // The pointers are taken after DrawNodes has finished, since adding to the list can move its
    // storage.
    ww_draw(list_.Numbers().data(), static_cast<int>(list_.Numbers().size()), list_.Bytes().data(),
            static_cast<int>(list_.Bytes().size()));
}

}  // namespace ww::web
