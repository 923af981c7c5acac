// The plain records of the collision world: layer bits that filter queries, collider ids, and
// the collider as a query hands it back. The world itself is Physics2D.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "platform/math.h"

namespace ww {

class Node;

// A set of layers. Layer n owns bit n mod 32, so every int names some layer.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr std::uint32_t BitOf(int layer) {
        // Unsigned wrap keeps negative layers on the mathematical modulus.
        return 1u << (static_cast<std::uint32_t>(layer) & 31u);
    }
    static constexpr LayerMask Of(int layer) { return {BitOf(layer)}; }
    static constexpr LayerMask All() { return {~0u}; }
    constexpr bool Has(int layer) const { return (bits & BitOf(layer)) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

// Names a collider in its world. Ids grow with every collider added and are never reused, so a
// stale id names nothing rather than somebody else's collider.
struct ColliderId {
    std::uint32_t value = 0;  // 0 names no collider

    friend constexpr auto operator<=>(ColliderId, ColliderId) = default;
};

enum class ColliderShape { Circle, Box };

// A collider as the game reads it. Sizes and the offset are in the node's local units; the
// world follows the node's world position, rotation and scale.
struct Collider {
    ColliderId id;
    Node* node = nullptr;  // alive whenever a query returns the collider
    std::string tag;
    int layer = 0;
    ColliderShape shape = ColliderShape::Circle;
    float radius = 0;  // circles
    Vec2 size;         // boxes: full width and height
    Vec2 offset;       // of the shape's centre from the node's origin
    bool enabled = true;
};

}  // namespace ww
