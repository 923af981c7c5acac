// A scene node: the one kind of object the game arranges on screen. Nodes form a tree; each
// has a name, a local transform, a colour, a shown flag and a sorting layer and order. Widgets
// (sprites, labels, buttons, ...) derive from it. The game sets node state; a front end draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ww {

// What a front end must draw for a node; widgets report their own kind.
enum class NodeKind { Node, Sprite, Label, Image, Button, Slider, Dropdown, InputField, ScrollStrip };

// Which coordinate system a node's tree lives in: world units under the camera, or canvas
// pixels of the 1080x1920 interface. Set on the roots; children inherit it.
enum class Space { World, Canvas };

class Node;

// A small reusable piece of behaviour attached to a node (a bounce, a blink, a spin): told
// when its node becomes visible or invisible, and destroyed with the node.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void OnShown(Node&) {}
    virtual void OnHidden(Node&) {}
};

class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual NodeKind Kind() const { return NodeKind::Node; }
    // Whether the interface nodes under this one draw by its sorting layer and order rather
    // than its parent's: a Layer's choice. Virtual, not a cast: every drawing order asks it
    // of every node.
    virtual bool OverridesSorting() const { return false; }

    // Identity and tree.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    // Takes ownership of `child` (detached) as the last child and returns it.
    Node& AddChild(std::unique_ptr<Node> child);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Removes this node from its parent and hands ownership to the caller.
    std::unique_ptr<Node> Detach();
    // Moves this node under `newParent` (as its last child). With `keepWorldPosition` the
    // local position is changed so the node stays where it is on screen.
    void SetParent(Node& newParent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A direct child by name, or a descendant by a "a/b/c" path; null when there is none.
    Node* Find(std::string_view path) const;
    // Name path from the root, "root/panel/button".
    std::string Path() const;
    Space GetSpace() const;
    void SetSpace(Space space) { space_ = space; }

    // Transform, relative to the parent.
    Vec3 localPosition;
    Vec2 localScale{1, 1};
    float localRotationDeg = 0;
    // Rectangle size, centred on the position: canvas pixels for interface nodes, world units
    // for world nodes. Used for drawing and for hit tests.
    Vec2 size{0, 0};

    Transform2D LocalTransform() const { return {localPosition, localScale, localRotationDeg}; }
    Vec3 WorldPosition() const;
    // Maps a point between this node's local space and its root's (world or canvas) space.
    Vec3 LocalToWorld(Vec3 local) const;
    Vec3 WorldToLocal(Vec3 world) const;
    void SetWorldPosition(Vec3 world);
    Vec2 WorldScale() const;
    float WorldRotationDeg() const;
    // Whether `point` (in this node's space) falls inside the node's rectangle.
    bool ContainsPoint(Vec2 point) const;

    // Look.
    Color color;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Interface nodes that catch touches (buttons, panel masks) even when they are not buttons.
    bool raycastTarget = false;

    // Shown flag. A node is visible when it and all its ancestors are shown; OnShown/OnHidden
    // run on every node whose visibility changes.
    bool Shown() const { return shown_; }
    bool ShownInHierarchy() const { return visible_; }
    void SetShown(bool shown);
    // How many times the node has become visible: a pooled copy's stays in play, one by one.
    std::uint64_t Appearances() const { return appearances_; }

    // Behaviours. One added to a visible node hears OnShown at once.
    template <class B, class... Args>
    B& AddBehaviour(Args&&... args) {
        auto behaviour = std::make_unique<B>(std::forward<Args>(args)...);
        B& added = *behaviour;
        behaviours_.push_back(std::move(behaviour));
        if (ShownInHierarchy()) added.OnShown(*this);
        return added;
    }

    // Weak life token: expires when the node is destroyed, so animations, colliders and
    // updates that refer to the node can drop themselves instead of touching freed memory.
    std::weak_ptr<const bool> LifeToken() const { return life_; }
    // How many nodes have been destroyed so far. While it stays put, no node has died, so a
    // registry of nodes can skip asking each life token.
    static std::uint64_t DestroyedCount();

protected:
    // For constructors of nodes that start hidden: no visibility hook runs.
    void StartHidden();

    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    // Brings the remembered visibility of this node and its shown descendants up to date
    // before any hook runs, so that hooks see the same answers a walk up the tree would give.
    void SetVisible(bool visible);
    void NotifyVisibility(bool visible);

    std::string name_;
    Node* parent_ = nullptr;
    // Beside the parent: the per-frame queries read them together.
    bool shown_ = true;
    bool visible_ = true;  // shown here and in every ancestor
    std::uint64_t appearances_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    Space space_ = Space::World;
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace ww
