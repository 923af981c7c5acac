/*
 * Keeps a tree in which each parent owns its children, and answers questions of place, path and
 * space by walking it. Adding, detaching and showing or hiding a node share two passes: SetVisible
 * first updates the remembered flags of the node and its shown descendants, then NotifyVisibility
 * runs the hooks over the same nodes. Both are skipped when the node's own visibility stays as it
 * was. Conversions between local and root space recurse through the parents, so a changed ancestor
 * transform counts at once.
 */
#include "platform/node.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ww {

namespace {

std::atomic<std::uint64_t> destroyedNodes{0};

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // The token expires before the count moves, so whoever sees the new count finds it dead.
    life_.reset();
    // The children die after this body, when children_ is destroyed, and each adds its own one to
    // the count.
    destroyedNodes.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Node::DestroyedCount() { return destroyedNodes.load(std::memory_order_relaxed); }

void Node::StartHidden() {
    shown_ = false;
    SetVisible(false);
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& added = *child;
    // A node is built visible, so a new shown one put under an invisible parent changes here and
    // hears OnHidden.
    const bool wasVisible = added.visible_;
    added.parent_ = this;
    children_.push_back(std::move(child));
    const bool visible = added.shown_ && visible_;
    if (visible != wasVisible) {
        added.SetVisible(visible);
        added.NotifyVisibility(visible);
    }
    return added;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
    // Taking ownership first keeps the erase from destroying the node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    const bool wasVisible = visible_;
    parent_ = nullptr;
    // With no parent only the node's own flag counts, so a shown node taken from an invisible
    // parent becomes visible here.
    if (wasVisible != shown_) {
        SetVisible(shown_);
        NotifyVisibility(shown_);
    }
    return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    if (&newParent == parent_) {
        SetAsLastSibling();
        return;
    }
    // Read before Detach, while the old ancestors still define it. Only the position is kept;
    // scale and rotation combine with the new parent's.
    const Vec3 world = WorldPosition();
    std::unique_ptr<Node> self = Detach();
    if (!self) return;  // a root cannot be re-parented: nothing owns it here
    newParent.AddChild(std::move(self));
    if (keepWorldPosition) SetWorldPosition(world);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = SiblingIndex();
    // The index is the place after the move: in a, b, c, d, moving a to 2 gives b, c, a, d. Values
    // out of range go to the nearest end, which SetAsLastSibling relies on.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Each pass takes one name off the path and steps into the first child bearing it, without going
// back to try a later sibling of the same name. An empty path gives this node itself.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Space Node::GetSpace() const {
    const Node* at = this;
    while (at->parent_) at = at->parent_;
    return at->space_;
}

Vec3 Node::WorldPosition() const {
    return parent_ ? parent_->LocalToWorld(localPosition) : localPosition;
}

Vec3 Node::LocalToWorld(Vec3 local) const {
    const Vec3 inParent = LocalTransform().Apply(local);
    return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

// Undoes LocalToWorld from the root down: move, turn back, then unscale. With position (10, 0), 90
// degrees and scale 2, world (10, 2) gives local (1, 0).
Vec3 Node::WorldToLocal(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->WorldToLocal(world) : world;
    const float rad = -localRotationDeg * 3.14159265358979f / 180.0f;
    const float c = rad == 0 ? 1 : std::cos(rad), s = rad == 0 ? rad : std::sin(rad);  // as Apply
    const float dx = inParent.x - localPosition.x, dy = inParent.y - localPosition.y;
    // A zero scale has no inverse, so that axis maps to 0 instead of dividing by zero.
    const float sx = localScale.x == 0 ? 0 : 1 / localScale.x;
    const float sy = localScale.y == 0 ? 0 : 1 / localScale.y;
    return {(dx * c - dy * s) * sx, (dx * s + dy * c) * sy, inParent.z - localPosition.z};
}

void Node::SetWorldPosition(Vec3 world) {
    localPosition = parent_ ? parent_->WorldToLocal(world) : world;
}

Vec2 Node::WorldScale() const {
    const Vec2 parentScale = parent_ ? parent_->WorldScale() : Vec2{1, 1};
    return {parentScale.x * localScale.x, parentScale.y * localScale.y};
}

float Node::WorldRotationDeg() const {
    return (parent_ ? parent_->WorldRotationDeg() : 0) + localRotationDeg;
}

// The point is taken in the root's space and brought into local space, so turned and scaled nodes
// test correctly; the edges count as inside.
bool Node::ContainsPoint(Vec2 point) const {
    const Vec3 local = WorldToLocal({point.x, point.y, 0});
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

void Node::SetShown(bool shown) {
    if (shown == shown_) return;
    const bool wasVisible = visible_;
    shown_ = shown;
    // Under an invisible parent only the flag changes, and no hook runs until the parent appears.
    const bool visible = shown_ && (!parent_ || parent_->visible_);
    if (visible != wasVisible) {
        SetVisible(visible);
        NotifyVisibility(visible);
    }
}

void Node::SetVisible(bool visible) {
    if (visible && !visible_) ++appearances_;
    visible_ = visible;
    // A child whose own flag is off is already invisible with everything under it, so its branch
    // is left alone.
    for (const auto& child : children_)
        if (child->shown_) child->SetVisible(visible);
}

void Node::NotifyVisibility(bool visible) {
    if (visible) OnShown();
    else OnHidden();
    for (size_t i = 0; i < behaviours_.size(); ++i) {  // a hook may add behaviours
        if (visible) behaviours_[i]->OnShown(*this);
        else behaviours_[i]->OnHidden(*this);
    }
    // Copy the raw pointers: a hook may re-parent children.
    std::vector<Node*> kids;
    kids.reserve(children_.size());
    for (const auto& child : children_) kids.push_back(child.get());
    // The pointers do not own the children, so a hook must keep them alive until this loop ends.
    for (Node* child : kids)
        if (child->shown_) child->NotifyVisibility(visible);
}

}  // namespace ww
