// Continues a picture that fills the reference screen past its edges with mirrored copies of
// itself, so a wider or taller screen shows more of the same ground or sky and no seam: each
// copy meets the picture at the edge they share. Works for sprites and interface images.
#pragma once

#include <string>

#include "platform/node.h"

namespace ww {

inline constexpr const char* kMirroredEdgeName = "mirroredEdge";

// Adds the four copies (left, right, above, below) as children of `picture`.
template <class Picture>
void AddMirroredEdges(Picture& picture) {
    const Vec2 size = picture.size;
    const struct {
        Vec2 at;
        Vec2 scale;
    } sides[] = {{{-size.x, 0}, {-1, 1}}, {{size.x, 0}, {-1, 1}},
                 {{0, size.y}, {1, -1}},  {{0, -size.y}, {1, -1}}};
    for (const auto& side : sides) {
        Picture& copy = picture.template Add<Picture>(kMirroredEdgeName);
        copy.picture = picture.picture;
        copy.size = size;
        copy.localPosition = {side.at.x, side.at.y, 0};
        copy.localScale = side.scale;
        copy.sortingLayer = picture.sortingLayer;
        copy.sortingOrder = picture.sortingOrder;
    }
}

// Sets the picture of `picture` and of its mirrored copies.
template <class Picture>
void SetMirroredPicture(Picture& picture, const std::string& name) {
    picture.picture = name;
    for (const auto& child : picture.Children())
        if (auto* copy = dynamic_cast<Picture*>(child.get()); copy && copy->Name() == kMirroredEdgeName)
            copy->picture = name;
}

}  // namespace ww
