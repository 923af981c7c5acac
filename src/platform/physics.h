// The 2D collision world: circles and boxes riding on scene nodes, point and circle queries that
// answer in the order colliders were added, and callbacks when tagged pairs start to touch.
// Shapes are read from their nodes at every query, so moving a node is all it takes.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collider.h"
#include "platform/math.h"

namespace ww {

class Node;

class Physics2D {
public:
    using ContactCallback = std::function<void(Node& a, Node& b)>;

    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Layer names ("Cat" for the cats' layer). Numbers outside 0-31 are refused; a name given
    // to two layers finds the lower one.
    bool NameLayer(int layer, std::string name);
    std::optional<int> LayerNamed(std::string_view name) const;
    // The named layer's bit, or no bits for an unknown name so that a query finds nothing.
    LayerMask MaskOf(std::string_view layerName) const;

    // Colliders. One takes part while it is enabled and its node is shown in the hierarchy
    // (and, for a circle, while its radius is not negative); it drops itself once its node is
    // destroyed. Points and centres are in the space of the node's root (world units for the
    // board and the battle).
    ColliderId AddCircle(Node& node, float radius, std::string tag, int layer, Vec2 offset = {});
    ColliderId AddBox(Node& node, Vec2 size, std::string tag, int layer, Vec2 offset = {});
    void Remove(ColliderId id);
    void SetEnabled(ColliderId id, bool enabled);
    // Null once the collider was removed or its node destroyed.
    const Collider* Find(ColliderId id) const;

    // Queries: colliders taking part, in the order they were added; no mask means every layer.
    // Edges count as touching. The out-vector forms reuse the caller's storage.
    void OverlapPoint(Vec2 point, std::optional<LayerMask> mask,
                      std::vector<const Collider*>& out) const;
    std::vector<const Collider*> OverlapPoint(Vec2 point,
                                              std::optional<LayerMask> mask = {}) const;
    void OverlapCircle(Vec2 centre, float radius, std::optional<LayerMask> mask,
                       std::vector<const Collider*>& out) const;
    std::vector<const Collider*> OverlapCircle(Vec2 centre, float radius,
                                               std::optional<LayerMask> mask = {}) const;

    // Contacts. Registered at start-up; `callback(a, b)` gets the node tagged `tagA` first. The
    // engine outlives a game scene, so a new scene registering the same pair replaces the rule.
    void OnContactBegin(std::string tagA, std::string tagB, ContactCallback callback);
    // Once per frame: calls back for every registered pair that started overlapping since the
    // last step. A pair separates when a step finds either side taking no part, or at once
    // when either is disabled or removed: a pooled node hidden for a step, or a collider
    // disabled and enabled again, begins anew. Callbacks may add colliders (they join at the
    // next step), remove them, and hide or destroy nodes.
    void Step();

private:
    struct Entry;
    struct Scratch;
    struct Rule {
        int tagA;
        int tagB;
        ContactCallback callback;
    };
    // A pair touching under one rule; kept sorted so that a step can merge old and new.
    struct Contact {
        std::uint32_t rule;
        ColliderId a;
        ColliderId b;
        friend auto operator<=>(const Contact&, const Contact&) = default;
    };

    // What a query or a step reads first, side by side, so that skipping a collider of
    // another layer or of no rule's tag never touches its entry.
    struct Slot {
        ColliderId id;
        std::uint32_t layerBit;
        int tag;  // interned, so that contacts compare ints
        // On the heap, so that query results stay valid while colliders are added.
        std::unique_ptr<Entry> entry;
    };

    ColliderId Add(Node& node, Collider collider);
    int Intern(std::string_view tag);
    Entry* Lookup(ColliderId id) const;
    // Whether every collider's node is still alive: none was destroyed since the last sweep.
    bool NodesAlive() const;
    // Erases the removed colliders and those whose node was destroyed.
    void Sweep();
    void ForgetContacts(ColliderId id);
    // Fills the scratch's new pairs and makes them the touching ones.
    void FindBegins(Scratch& scratch);

    std::array<std::string, 32> layerNames_;
    std::vector<std::string> tags_;
    std::vector<bool> ruled_;  // by tag: whether some contact rule names it
    std::vector<Slot> slots_;  // sorted by id
    // Each layer's colliders in id order, so that a query of one layer looks at no other.
    std::array<std::vector<const Entry*>, 32> layers_;
    std::uint64_t destroyedSeen_ = 0;  // Node::DestroyedCount() at the last sweep
    bool sweepDue_ = false;            // a collider was removed during a step
    std::uint32_t lastId_ = 0;
    // A deque keeps a running callback in place if another rule is registered meanwhile.
    std::deque<Rule> rules_;
    std::vector<Contact> touching_;
    bool stepping_ = false;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace ww
