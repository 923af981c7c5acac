/*
 * Creates a label or picture under a parent node with its place, size and look set in one call,
 * and returns a reference so that the caller can keep a pointer or adjust it further.
 */
#include "collection/card_layout.h"

namespace ww {

Label& AddCardText(Node& parent, std::string name, Vec3 at, Vec2 size, float fontSize, Color color,
                   TextAlign align) {
    Label& label = parent.Add<Label>(std::move(name));
    label.localPosition = at;
    label.size = size;
    label.fontSize = fontSize;
    label.bold = true;
    label.color = color;
    label.align = align;
    return label;
}

Image& AddCardPicture(Node& parent, std::string name, std::string picture, Vec3 at, Vec2 size) {
    Image& image = parent.Add<Image>(std::move(name));
    image.picture = std::move(picture);
    image.localPosition = at;
    image.size = size;
    return image;
}


}  // namespace ww
