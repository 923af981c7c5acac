/*
 * Holds the options and a chosen index, and builds the list as child nodes when it opens. No flag
 * records the open state: the list counts as open while the child named by kListName can be found,
 * so Open adds it and Close detaches it. A tapped row goes through Select, which closes, stores
 * and then notifies. Fit bounds an index before it is stored, which lets Caption index the options
 * directly once it knows there are some.
 */
#include "platform/dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "platform/screen_fit.h"
#include "platform/scroll_strip.h"

namespace ww {

namespace {
constexpr const char* kListName = "list";
constexpr float kFramePx = 12;  // the box's dark edge around the rows
constexpr Color kFrameColour = Color::Rgb(0x2b2233);
}

Dropdown::Dropdown(std::string name) : Image(std::move(name)) { raycastTarget = true; }

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open rows show the old options, so they go first. The old index is then clamped: 4 becomes 2
    // when three options remain.
    Close();
    options_ = std::move(options);
    value_ = Fit(value_);
}

void Dropdown::SetValue(int index) { value_ = Fit(index); }

std::string_view Dropdown::Caption() const {
    return options_.empty() ? std::string_view{} : std::string_view{options_[value_]};
}

bool Dropdown::IsOpen() const { return Find(kListName) != nullptr; }

void Dropdown::Open() {
    if (IsOpen() || options_.empty()) return;
    Layer& list = Add<Layer>(kListName);
    list.sortingOrder = kListSortingOrder;

    Button& blocker = list.Add<Button>("blocker");
    blocker.color.a = 0;
    blocker.SetWorldPosition({kCanvasSize.x / 2, kCanvasSize.y / 2, 0});
    // Dividing by the world scale cancels it: at scale 0.5 the blocker is made twice as large to
    // cover the same area.
    const Vec2 scale = list.WorldScale();
    blocker.size = {scale.x != 0 ? kAnyScreenSize.x / std::abs(scale.x) : 0,
                    scale.y != 0 ? kAnyScreenSize.y / std::abs(scale.y) : 0};
    blocker.onClick = [this] { Close(); };

    // The box lies over the dropdown, its first row where the caption was, and reaches
    // down as far as its room allows.
    const int count = static_cast<int>(options_.size());
    // Counts the whole rows that fit inside the frame: room 500 with rows 80 high gives (500 - 24)
    // / 80, so 5. The clamp below shows at least one.
    const int fitting = listRoom > 0 ? static_cast<int>((listRoom - 2 * kFramePx) / size.y) : count;
    const int shown = std::clamp(fitting, 1, count);
    const float viewHeight = size.y * static_cast<float>(shown);
    const float top = size.y / 2;
    Image& box = list.Add<Image>("box");
    box.color = kFrameColour;
    box.size = {size.x + 2 * kFramePx, viewHeight + 2 * kFramePx};
    box.localPosition = {0, top + kFramePx - box.size.y / 2, 0};
    box.raycastTarget = true;  // a tap on the frame neither chooses nor closes

    ScrollStrip& rows = list.Add<ScrollStrip>("rows", ScrollAxis::Vertical);
    rows.size = {size.x, viewHeight};
    rows.localPosition = {0, top - viewHeight / 2, 0};
    rows.SetContentSize({size.x, size.y * static_cast<float>(count)});
    const float contentTop = size.y * static_cast<float>(count) / 2;
    for (int i = 0; i < count; ++i) {
        Button& option = rows.Content().Add<Button>("option" + std::to_string(i));
        option.picture = i == value_ && !chosenPicture.empty() ? chosenPicture : picture;
        option.size = size;
        option.localPosition = {0, contentTop - size.y * (static_cast<float>(i) + 0.5f), 0};
        option.onClick = [this, i] { Select(i); };
        Label& text = option.Add<Label>("label");
        text.text = options_[i];
        text.fontSize = fontSize;
        text.size = size;
    }
    // The chosen option in view, in the middle row when the list scrolls.
    rows.SetScrollOffset(size.y * (static_cast<float>(value_) + 0.5f) - viewHeight / 2);
}

void Dropdown::Close() {
    if (Node* list = Find(kListName)) list->Detach();
}

void Dropdown::Select(int index) {
    Close();
    const int value = Fit(index);
    if (value == value_) return;
    value_ = value;
    if (auto call = onValueChanged) call(value_);  // a copy: the handler may destroy us
}

int Dropdown::Fit(int index) const {
    // The inner max keeps the upper bound at 0 when there are no options, since clamp needs it no
    // lower than the lower bound.
    return std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
}

}  // namespace ww
