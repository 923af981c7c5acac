/*
 * Builds the common pieces of a panel from fixed pictures and sizes, and keeps the colour of a
 * button's words matched to its picture. LayOutPanel comes first: it sets the size that
 * AddCloseButton measures from, and its body has to lie behind whatever is added later. The
 * helpers return the node they add, so the caller can fill in text, pictures and click handlers.
 */
#include "ui/panel_layout.h"

#include "platform/canvas.h"

namespace ww {

void LayOutPanel(Panel& panel, Vec2 size) {
    panel.localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2, 0};
    panel.size = size;
    Image& body = panel.Add<Image>("body");
    body.picture = "Sprite/panel_bg";
    body.size = size;
    body.raycastTarget = true;  // taps on the body do not reach the mask
}

// Scales with the ribbon: 700x140 gives words 500x84 raised by 8, and 350x70 gives 250x42 raised
// by 4.
RibbonBand RibbonBandOf(Vec2 ribbonSize) {
    // On the 700x140 picture the front band runs from x 80 to 620 and from y 18 to 108 (its
    // light face to 94); the words keep 20 px from the band's ends and stay on the face.
    return {{ribbonSize.x * 500 / 700, ribbonSize.y * 84 / 140}, ribbonSize.y * 8 / 140};
}

Label& AddTitle(Panel& panel, float y) {
    Image& ribbon = panel.Add<Image>("ribbon");
    ribbon.picture = kRibbonPicture;
    ribbon.localPosition = {0, y, 0};
    ribbon.size = {700, 140};
    const RibbonBand band = RibbonBandOf(ribbon.size);
    Label& title = panel.Add<Label>("titleText");
    // The title is a child of the panel, not of the ribbon, so the ribbon's height y is added
    // again here.
    title.localPosition = {0, y + band.rise, 0};
    title.size = band.size;
    title.fontSize = 56;
    title.bold = true;
    return title;
}

Button& AddButton(Node& parent, std::string name, std::string picture, Vec3 position,
                  Label** label, std::string labelName) {
    Button& button = parent.Add<Button>(std::move(name));
    button.picture = std::move(picture);
    button.localPosition = position;
    button.size = {300, 150};
    Label& text = button.Add<Label>(std::move(labelName));
    text.localPosition = {0, 8, 0};
    text.size = {280, 100};
    text.fontSize = 50;
    text.bold = true;
    // Read from the button, because the picture parameter has already been moved from.
    text.color = WordsOn(button.picture);
    if (label) *label = &text;
    return button;
}

Color WordsOn(std::string_view picture) {
    // White reads on the green, red and blue buttons; yellow and grey take the dark ink.
    return picture == kYellowButton || picture == kGreyButton ? kInk : Color::White();
}

void ShowUsable(Button& button, Label& words, bool usable, const char* picture) {
    button.picture = usable ? picture : kGreyButton;
    words.color = WordsOn(button.picture);
}

// Swaps only the picture, unlike ShowUsable, which also recolours the words.
void ShowPriceReached(Button& button, bool reached) {
    button.picture = reached ? kGreenButton : kGreyButton;
}

Button& AddCloseButton(Panel& panel) {
    Button& close = panel.Add<Button>("xBtn");
    close.picture = "Sprite/icon_close";
    // Measured from the panel's centre: a 900x1200 panel puts it at (390, 540), where its 110 px
    // square ends 5 px inside the corner.
    close.localPosition = {panel.size.x / 2 - 60, panel.size.y / 2 - 60, 0};
    close.size = {110, 110};
    panel.SetCloseButton(close);
    return close;
}

Image& AddRayedPicture(Node& parent, std::string name, Vec3 at, Vec2 raysSize, Vec2 size,
                       Image** rays) {
    // Added before the picture, so that the rays lie behind it.
    Image& light = parent.Add<Image>("light");
    light.picture = "Sprite/light_rays";
    light.localPosition = at;
    light.size = raysSize;
    if (rays) *rays = &light;
    Image& picture = parent.Add<Image>(std::move(name));
    picture.localPosition = at;
    picture.size = size;
    return picture;
}

// Makes room for the mark by moving and shrinking the words AddButton laid out. On a 300 px wide
// button the mark spans x -132 to -48 and the words -45 to 125, so the button's size must be final
// before this call.
Image& AddVideoMark(Button& button, Label& words, std::string markName) {
    Image& mark = button.Add<Image>(std::move(markName));
    mark.picture = "Sprite/ad_video";
    mark.localPosition = {-button.size.x / 2 + 60, 6, 0};
    mark.size = {84, 84};
    words.localPosition = {40, 8, 0};
    words.size = {button.size.x - 130, 120};
    words.fontSize = 38;
    return mark;
}

}  // namespace ww
