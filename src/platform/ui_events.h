// The event system: routes each frame's touch, typing and wheel to the interface. A press
// goes to the topmost raycast target under it; its nearest control (button, dropdown, input
// field, slider) takes the tap and its nearest slider or scroll strip takes the drag, so a
// button's icon child, or a card inside a strip, works like the button or the strip.
//
// Rules: a control clicks when the touch ends over the same control and it is interactable
// and shown then. A slider follows the finger from the press. A strip takes the drag once
// the finger has moved kDragStartPx from the press, then follows it from the press point;
// that cancels the click. A press focuses an interactable input field and ends editing in
// any other. The wheel scrolls the strip under the pointer.
#pragma once

#include <memory>
#include <vector>

#include "platform/input.h"
#include "platform/input_field.h"
#include "platform/scene.h"

namespace ww {

class UiEvents {
public:
    static constexpr float kDragStartPx = 16;

    // Call once a frame, after Input::BeginFrame and before world touch handling.
    void Dispatch(Scene& scene, const Input& input);

    // Whether the current touch began over an interface node (so the world ignores it).
    bool PointerOverUi() const { return overUi_; }
    // The field that receives typing, or null.
    const InputField* Focused() const;

private:
    // A node that may be destroyed between frames.
    struct Ref {
        Node* node = nullptr;
        std::weak_ptr<const bool> life;

        Ref() = default;
        explicit Ref(Node* n) : node(n), life(n ? n->LifeToken() : std::weak_ptr<const bool>{}) {}
        Node* Get() const { return life.expired() ? nullptr : node; }
    };

    void Press(Scene& scene, Vec2 point);
    void Follow(Vec2 point);
    void Release(Scene& scene, Vec2 point);
    void Focus(InputField* field);

    Ref control_;
    Ref dragTarget_;
    Ref focused_;
    Vec2 pressPoint_;
    bool overUi_ = false;
    bool stripDragging_ = false;
};

// Shown, interactable controls whose centre a tap would reach (not covered, not clipped
// away), in drawing order: what the runner lists and taps.
std::vector<const Node*> TappableNodes(const Scene& scene);

}  // namespace ww
