#include "platform/scene.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "platform/layer.h"

namespace ww {

namespace {

struct Entry {
    int layer;
    int order;
    std::uint32_t preOrder;
    const Node* node;

    friend bool operator<(const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.order, a.preOrder) < std::tie(b.layer, b.order, b.preOrder);
    }
};

bool OverridesSorting(const Node& node) {
    const auto* layer = dynamic_cast<const Layer*>(&node);
    return layer && layer->overrideSorting;
}

// Pre-order walk of the shown nodes. World nodes sort by their own keys; canvas nodes
// (`inherit`) by the keys handed down from the nearest overriding layer.
void Collect(const Node& node, bool inherit, int layer, int order, std::vector<Entry>& out) {
    if (!node.Shown()) return;
    if (!inherit || OverridesSorting(node)) {
        layer = node.sortingLayer;
        order = node.sortingOrder;
    }
    out.push_back({layer, order, static_cast<std::uint32_t>(out.size()), &node});
    for (const auto& child : node.Children()) Collect(*child, inherit, layer, order, out);
}

// Appends the sorted shown nodes of `root` to `out`, reusing `scratch`.
void AppendSorted(const Node& root, bool inherit, std::vector<Entry>& scratch,
                  std::vector<const Node*>& out) {
    scratch.clear();
    Collect(root, inherit, root.sortingLayer, root.sortingOrder, scratch);
    std::sort(scratch.begin(), scratch.end());
    out.reserve(out.size() + scratch.size());
    for (const Entry& entry : scratch) out.push_back(entry.node);
}

}  // namespace

Scene::Scene() {
    world_.SetSpace(Space::World);
    canvas_.SetSpace(Space::Canvas);
}

std::vector<const Node*> Scene::DrawOrder() const {
    std::vector<Entry> scratch;
    std::vector<const Node*> order;
    AppendSorted(world_, false, scratch, order);
    AppendSorted(canvas_, true, scratch, order);
    return order;
}

std::vector<const Node*> Scene::CanvasDrawOrder() const {
    std::vector<Entry> scratch;
    std::vector<const Node*> order;
    AppendSorted(canvas_, true, scratch, order);
    return order;
}

Node* Scene::HitTest(Vec2 canvasPx) const { return TopmostTarget(CanvasDrawOrder(), canvasPx); }

Vec2 Scene::CentreOf(const Node& node) const {
    const Vec3 centre = node.WorldPosition();
    return node.GetSpace() == Space::World ? camera.WorldToScreen(centre) : centre.XY();
}

Rect BoundsOf(const Node& node) {
    const float w = node.size.x / 2, h = node.size.y / 2;
    const Vec3 corners[] = {node.LocalToWorld({-w, -h, 0}), node.LocalToWorld({w, -h, 0}),
                            node.LocalToWorld({-w, h, 0}), node.LocalToWorld({w, h, 0})};
    Rect box{corners[0].XY(), corners[0].XY()};
    for (const Vec3& c : corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    return box;
}

std::optional<Rect> ClipRectFor(const Node& node) {
    std::optional<Rect> clip;
    for (const Node* at = node.Parent(); at; at = at->Parent()) {
        if (at->Kind() != NodeKind::ScrollStrip) continue;
        const Rect viewport = BoundsOf(*at);
        clip = clip ? clip->Intersect(viewport) : viewport;
    }
    return clip;
}

Node* TopmostTarget(const std::vector<const Node*>& canvasOrder, Vec2 canvasPx) {
    for (auto it = canvasOrder.rbegin(); it != canvasOrder.rend(); ++it) {
        const Node& node = **it;
        if (!node.raycastTarget || !node.ContainsPoint(canvasPx)) continue;
        const std::optional<Rect> clip = ClipRectFor(node);
        if (clip && !clip->Contains(canvasPx)) continue;
        // The scene owns its nodes; callers route touches into them.
        return const_cast<Node*>(&node);
    }
    return nullptr;
}

}  // namespace ww
