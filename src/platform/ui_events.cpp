/*
 * Each frame, typed text goes to the focused field first, then the touch phase picks Press, Follow
 * or Release, and the wheel is handled last. Press remembers what lies under the finger, and the
 * later phases work from that memory instead of searching again for a target. The remembered nodes
 * are held as Refs, because handlers that run in between may destroy them.
 */
#include "platform/ui_events.h"

#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/scroll_strip.h"
#include "platform/slider.h"

namespace ww {

namespace {

bool IsControl(NodeKind kind) {
    return kind == NodeKind::Button || kind == NodeKind::Dropdown ||
           kind == NodeKind::InputField || kind == NodeKind::Slider;
}

bool IsStrip(NodeKind kind) { return kind == NodeKind::ScrollStrip; }

bool IsDragTarget(NodeKind kind) {
    return kind == NodeKind::Slider || kind == NodeKind::ScrollStrip;
}

// The search starts at the node itself and climbs through its parents. It gives null when nothing
// matches or when it was handed null, so a missed hit test needs no check of its own.
template <class N>
N* Nearest(N* node, bool (*accepts)(NodeKind)) {
    while (node && !accepts(node->Kind())) node = node->Parent();
    return node;
}

// Each kind has its own `interactable` member, so the cast must match the kind. A kind added to
// IsControl needs a case here too, or it can be neither clicked nor focused.
bool Interactable(const Node& control) {
    switch (control.Kind()) {
    case NodeKind::Button: return static_cast<const Button&>(control).interactable;
    case NodeKind::Dropdown: return static_cast<const Dropdown&>(control).interactable;
    case NodeKind::InputField: return static_cast<const InputField&>(control).interactable;
    case NodeKind::Slider: return static_cast<const Slider&>(control).interactable;
    default: return false;
    }
}

void Click(Node& control) {
    if (control.Kind() == NodeKind::Button) {
        // The handler is called through a local copy, which outlives a button destroyed by the
        // call.
        if (auto call = static_cast<Button&>(control).onClick) call();  // may destroy it
    } else if (control.Kind() == NodeKind::Dropdown) {
        auto& dropdown = static_cast<Dropdown&>(control);
        if (dropdown.IsOpen()) dropdown.Close();
        else dropdown.Open();
    }
}

}  // namespace

const InputField* UiEvents::Focused() const {
    return static_cast<const InputField*>(focused_.Get());
}

void UiEvents::Dispatch(Scene& scene, const Input& input) {
    // Everything typed this frame came before this frame's touch event.
    if (auto* field = static_cast<InputField*>(focused_.Get())) field->Type(input.TypedText());
    if (const InputField* field = Focused(); !field || !field->Editing()) focused_ = {};

    const std::optional<Touch> touch = input.FirstTouch();
    // Only a frame without a touch clears this. It still holds on the frame the touch ends, so the
    // release belongs to the interface as well.
    if (!touch) overUi_ = false;
    else if (touch->phase == TouchPhase::Began) Press(scene, touch->position);
    else if (touch->phase == TouchPhase::Ended) Release(scene, touch->position);
    else Follow(touch->position);

    if (input.WheelDelta() != 0)
        if (Node* strip = Nearest(scene.HitTest(input.PointerPosition()), IsStrip))
            static_cast<ScrollStrip*>(strip)->Wheel(input.WheelDelta());
}

void UiEvents::Press(Scene& scene, Vec2 point) {
    Node* hit = scene.HitTest(point);
    overUi_ = hit != nullptr;
    Node* control = Nearest(hit, IsControl);
    control_ = Ref(control);
    // A button inside a strip is remembered as the control and the strip as the drag target. Which
    // of them gets the touch is decided by how far the finger moves.
    dragTarget_ = Ref(Nearest(hit, IsDragTarget));
    pressPoint_ = point;
    stripDragging_ = false;

    const bool field = control && control->Kind() == NodeKind::InputField && Interactable(*control);
    // Ending the old field's editing can run handlers that destroy the pressed nodes, so the Refs
    // are taken before this.
    Focus(field ? static_cast<InputField*>(control) : nullptr);
    // A slider jumps to the finger at once. A strip stays still, as the distance from the press is
    // zero.
    Follow(point);
}

void UiEvents::Follow(Vec2 point) {
    Node* target = dragTarget_.Get();
    if (!target) return;
    if (target->Kind() == NodeKind::Slider) {
        auto& slider = static_cast<Slider&>(*target);
        if (slider.interactable) slider.DragTo(point);
        return;
    }
    auto& strip = static_cast<ScrollStrip&>(*target);
    // After a press at y 100, moving straight to 115 does nothing and 116 starts the drag. Once
    // started it goes on, even if the finger comes back.
    if (!stripDragging_ && Distance(point, pressPoint_) >= kDragStartPx) {
        stripDragging_ = true;
        control_ = {};
        strip.BeginDrag(pressPoint_);  // from the press, so one long move scrolls fully
    }
    if (stripDragging_) strip.DragTo(point);
}

void UiEvents::Release(Scene& scene, Vec2 point) {
    // The last move is applied first, so a finger that crosses the drag distance only on release
    // still scrolls and cancels the click.
    Follow(point);
    Node* control = control_.Get();
    control_ = {};
    dragTarget_ = {};
    if (!control || !control->ShownInHierarchy() || !Interactable(*control)) return;
    if (Nearest(scene.HitTest(point), IsControl) == control) Click(*control);
}

void UiEvents::Focus(InputField* field) {
    auto* current = static_cast<InputField*>(focused_.Get());
    if (current == field) return;
    // The old field's handler runs first and may hide or destroy the new one.
    const Ref next(field);
    // Cleared before EndEdit, so its handler already finds no field in focus.
    focused_ = {};
    if (current) current->EndEdit();
    if (auto* alive = static_cast<InputField*>(next.Get()); alive && alive->ShownInHierarchy()) {
        alive->BeginEdit();
        focused_ = next;
    }
}

std::vector<const Node*> TappableNodes(const Scene& scene) {
    const std::vector<const Node*> order = scene.CanvasDrawOrder();
    std::vector<const Node*> tappable;
    for (const Node* node : order) {
        if (!IsControl(node->Kind()) || !Interactable(*node)) continue;
        // A control covered at its centre by its own icon still counts, because the climb from the
        // icon leads back to it.
        const Node* hit = TopmostTarget(order, scene.CentreOf(*node));
        if (Nearest(hit, IsControl) == node) tappable.push_back(node);
    }
    return tappable;
}

}  // namespace ww
