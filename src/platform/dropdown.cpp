#include "platform/dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "platform/screen_fit.h"

namespace ww {

namespace {
constexpr const char* kListName = "list";
}

Dropdown::Dropdown(std::string name) : Image(std::move(name)) { raycastTarget = true; }

void Dropdown::SetOptions(std::vector<std::string> options) {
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
    const Vec2 scale = list.WorldScale();
    blocker.size = {scale.x != 0 ? kAnyScreenSize.x / std::abs(scale.x) : 0,
                    scale.y != 0 ? kAnyScreenSize.y / std::abs(scale.y) : 0};
    blocker.onClick = [this] { Close(); };

    // The options hang below the dropdown, one dropdown-sized row each.
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        Button& option = list.Add<Button>("option" + std::to_string(i));
        option.picture = picture;
        option.size = size;
        option.localPosition = {0, -size.y * static_cast<float>(i + 1), 0};
        option.onClick = [this, i] { Select(i); };
        Label& text = option.Add<Label>("label");
        text.text = options_[i];
        text.fontSize = fontSize;
        text.size = size;
    }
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
    return std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
}

}  // namespace ww
