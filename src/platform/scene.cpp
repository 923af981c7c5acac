#include "platform/scene.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace ww {

namespace {

// Nodes next to each other in tree order that share one sorting key.
struct Run {
    int layer;
    int order;
    std::size_t begin;  // into the nodes in tree order
    std::size_t end;

    friend bool operator<(const Run& a, const Run& b) {
        return std::tie(a.layer, a.order, a.begin) < std::tie(b.layer, b.order, b.begin);
    }
};

struct Scratch {
    std::vector<const Node*> nodes;
    std::vector<Run> runs;
};

// Pre-order walk of the shown nodes. World nodes sort by their own keys; canvas nodes
// (`inherit`) by the keys handed down from the nearest overriding layer.
void Collect(const Node& node, bool inherit, int layer, int order, Scratch& out) {
    if (!node.Shown()) return;
    if (!inherit || node.OverridesSorting()) {
        layer = node.sortingLayer;
        order = node.sortingOrder;
    }
    if (out.runs.empty() || out.runs.back().layer != layer || out.runs.back().order != order)
        out.runs.push_back({layer, order, out.nodes.size(), out.nodes.size()});
    out.nodes.push_back(&node);
    ++out.runs.back().end;
    for (const auto& child : node.Children()) Collect(*child, inherit, layer, order, out);
}

// Appends the sorted shown nodes of `root` to `out`, reusing `scratch`. A layer's subtree
// comes as a few long runs of one key, so sorting the runs, equal keys in tree order, gives
// the order of sorting every node at a fraction of the cost.
void AppendSorted(const Node& root, bool inherit, Scratch& scratch,
                  std::vector<const Node*>& out) {
    scratch.nodes.clear();
    scratch.runs.clear();
    Collect(root, inherit, root.sortingLayer, root.sortingOrder, scratch);
    std::sort(scratch.runs.begin(), scratch.runs.end());
    out.reserve(out.size() + scratch.nodes.size());
    for (const Run& run : scratch.runs)
        out.insert(out.end(), scratch.nodes.begin() + static_cast<std::ptrdiff_t>(run.begin),
                   scratch.nodes.begin() + static_cast<std::ptrdiff_t>(run.end));
}

}  // namespace

Scene::Scene() {
    world_.SetSpace(Space::World);
    canvas_.SetSpace(Space::Canvas);
}

void Scene::SetScreen(Rect screen) {
    if (screen == screen_) return;
    screen_ = screen;
    pins_.Apply(screen_);
}

std::vector<const Node*> Scene::DrawOrder() const {
    Scratch scratch;
    std::vector<const Node*> order;
    AppendSorted(world_, false, scratch, order);
    AppendSorted(canvas_, true, scratch, order);
    return order;
}

std::vector<const Node*> Scene::CanvasDrawOrder() const {
    Scratch scratch;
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
