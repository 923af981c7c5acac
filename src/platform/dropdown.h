// A choice among a few options (the language, say). Tapping it opens the option list as
// real child nodes, drawn above every screen: one button per option ("list/option0", ...)
// under a canvas-wide "list/blocker" that closes the list when tapped outside it.
// Only the player's choice of a different option calls onValueChanged; SetValue is silent.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace ww {

class Dropdown : public Image {
public:
    // The option list's sorting order: above every panel.
    static constexpr int kListSortingOrder = 30000;

    explicit Dropdown(std::string name = {});
    NodeKind Kind() const override { return NodeKind::Dropdown; }

    bool interactable = true;
    float fontSize = 40;  // of the caption and the options, canvas pixels
    std::function<void(int)> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    // Replaces the options, closes the list and keeps the value inside them.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void SetValue(int index);
    // The text of the chosen option, empty when there are none.
    std::string_view Caption() const;

    bool IsOpen() const;
    void Open();
    void Close();
    // The player picked option `index`: closes the list, then reports a change.
    void Select(int index);

protected:
    void OnHidden() override { Close(); }

private:
    int Fit(int index) const;

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace ww
