// A choice among a few options (the language, say). Tapping it opens the option list as
// real child nodes, drawn above every screen: a framed box ("list/box") laid over the
// dropdown, holding one row button per option ("list/rows/.../option0", the chosen one
// marked) in a strip that scrolls when the list is taller than its room, under a
// screen-wide "list/blocker" that closes the list when tapped outside it.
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
    // The most height the open list may take, in the dropdown's own units, from its top edge
    // down; a longer list scrolls. 0: room for every option.
    float listRoom = 0;
    // The row of the chosen option; empty: the same as the others (`picture`).
    std::string chosenPicture;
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
