#include "platform/physics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/node.h"

namespace ww {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A collider placed in its root's space for one query or one step.
struct Shape {
    ColliderShape kind = ColliderShape::Circle;
    Vec2 centre;
    float reach = 0;  // a circle's radius; for a box, the radius of the circle around it
    Vec2 half;        // boxes: half extents along the box's own axes
    Vec2 axis{1, 0};  // boxes: the box's x axis (cosine, sine of its world rotation)
};

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

// `v` turned by `rotationDeg`; no sine or cosine for the usual unturned node.
Vec2 Turned(Vec2 v, float rotationDeg) {
    if (rotationDeg == 0) return v;
    const float rad = rotationDeg * kDegToRad;
    const float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Where a node's local space lands in its root's space: an affine map, plus the scale and
// rotation the node reports (products and sums down the tree).
struct Frame {
    Vec2 axisX{1, 0};  // images of the local axes
    Vec2 axisY{0, 1};
    Vec2 origin;
    Vec2 scale{1, 1};
    float rotationDeg = 0;

    Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }

    // This frame followed by `node`'s local transform.
    Frame Then(const Node& node) const {
        const Vec2 s = node.localScale;
        const Vec2 unitX = Turned({1, 0}, node.localRotationDeg);
        const Vec2 localX = unitX * s.x;
        const Vec2 localY = Perpendicular(unitX) * s.y;
        Frame out;
        out.axisX = axisX * localX.x + axisY * localX.y;
        out.axisY = axisX * localY.x + axisY * localY.y;
        out.origin = Apply(node.localPosition.XY());
        out.scale = {scale.x * s.x, scale.y * s.y};
        out.rotationDeg = rotationDeg + node.localRotationDeg;
        return out;
    }
};

void PlaceBox(Vec2 size, Vec2 worldScale, float worldRotationDeg, Shape& out) {
    out.half = {std::abs(size.x * worldScale.x) / 2, std::abs(size.y * worldScale.y) / 2};
    out.reach = out.half.Length();
    out.axis = Turned({1, 0}, worldRotationDeg);
}

// Places colliders for one query or one step, while the tree holds still. It remembers the
// frames of the last few parents it met, so a row of enemies under one node, or bullets and
// enemies taking turns, walk the tree once between them rather than once each.
class Placer {
public:
    // False when the collider takes no part: hidden, or a circle turned inside out. Kept small
    // enough to inline into the query loops; boxes take the call out.
    bool Place(const Collider& collider, Shape& out) {
        const Node& node = *collider.node;
        // Hidden ones, most of a pool, cost no frame.
        if (!node.ShownInHierarchy()) return false;
        const Frame& above = FrameOf(node.Parent());
        const Vec2 s = node.localScale;
        const Vec2 offset =
            Turned({collider.offset.x * s.x, collider.offset.y * s.y}, node.localRotationDeg);
        out.kind = collider.shape;
        out.centre = above.Apply(node.localPosition.XY() + offset);
        const Vec2 scale{above.scale.x * s.x, above.scale.y * s.y};
        if (collider.shape == ColliderShape::Box) {
            PlaceBox(collider.size, scale, above.rotationDeg + node.localRotationDeg, out);
            return true;
        }
        out.reach = collider.radius * std::max(std::abs(scale.x), std::abs(scale.y));
        return out.reach >= 0;
    }

private:
    struct Known {
        const Node* node = nullptr;
        Frame frame;
    };

    // The reference holds until the next call. Slot 0 is the frame above every root.
    const Frame& FrameOf(const Node* node) {
        return known_[last_].node == node ? known_[last_].frame : Search(node);
    }

    const Frame& Search(const Node* node) {
        for (size_t i = 0; i < count_; ++i)
            if (known_[i].node == node) return known_[last_ = i].frame;
        const Frame frame = FrameOf(node->Parent()).Then(*node);
        last_ = next_;
        known_[last_] = {node, frame};
        next_ = next_ + 1 == known_.size() ? 1 : next_ + 1;
        count_ = std::max(count_, last_ + 1);
        return known_[last_].frame;
    }

    std::array<Known, 8> known_;
    size_t count_ = 1;
    size_t next_ = 1;
    size_t last_ = 0;
};

bool CircleBox(const Shape& circle, const Shape& box) {
    const Vec2 d = circle.centre - box.centre;
    const Vec2 local{Dot(d, box.axis), Dot(d, Perpendicular(box.axis))};
    const float outX = std::max(std::abs(local.x) - box.half.x, 0.0f);
    const float outY = std::max(std::abs(local.y) - box.half.y, 0.0f);
    return outX * outX + outY * outY <= circle.reach * circle.reach;
}

// Half the box's extent along `direction`.
float Reach(const Shape& box, Vec2 direction) {
    return box.half.x * std::abs(Dot(box.axis, direction)) +
           box.half.y * std::abs(Dot(Perpendicular(box.axis), direction));
}

// Two boxes overlap unless one of their four edge directions separates them.
bool BoxBox(const Shape& a, const Shape& b) {
    const Vec2 d = b.centre - a.centre;
    for (const Vec2 direction : {a.axis, Perpendicular(a.axis), b.axis, Perpendicular(b.axis)})
        if (std::abs(Dot(d, direction)) > Reach(a, direction) + Reach(b, direction)) return false;
    return true;
}

// Whether the circles around two shapes meet: the whole test for two circles, and a cheap
// miss for most pairs with a box. Reaches are never negative.
bool Near(const Shape& a, const Shape& b) {
    const Vec2 d = a.centre - b.centre;
    const float reach = a.reach + b.reach;
    return Dot(d, d) <= reach * reach;
}

// The rest of the test, for shapes that are near.
bool NearOverlaps(const Shape& a, const Shape& b) {
    const bool aBox = a.kind == ColliderShape::Box, bBox = b.kind == ColliderShape::Box;
    if (aBox && bBox) return BoxBox(a, b);
    if (aBox || bBox) return aBox ? CircleBox(b, a) : CircleBox(a, b);
    return true;
}

}  // namespace

struct Physics2D::Entry {
    Collider collider;
    std::weak_ptr<const bool> life;
    bool removed = false;  // removed during a step; erased when the step ends

    // Enabled, not removed and its node alive (known to be when `nodesAlive`); the node's
    // visibility is checked when placed.
    bool Live(bool nodesAlive) const {
        return !removed && collider.enabled && (nodesAlive || !life.expired());
    }
};

// What a step works in, kept from step to step so that a frame allocates nothing.
struct Physics2D::Scratch {
    // A collider taking part in this step, where it is this frame.
    struct Placed {
        const Entry* entry;
        int tag;
        Shape shape;
    };
    // One side of a rule, with centres and reaches side by side for the reach test.
    struct Side {
        std::vector<Placed> items;
        std::vector<float> x, y, reach;

        void Collect(const std::vector<Placed>& from, int tag) {
            items.clear();
            x.clear();
            y.clear();
            reach.clear();
            for (const Placed& placed : from) {
                if (placed.tag != tag) continue;
                items.push_back(placed);
                x.push_back(placed.shape.centre.x);
                y.push_back(placed.shape.centre.y);
                reach.push_back(placed.shape.reach);
            }
        }
    };
    // Near() for `shape` against `side` from `from` on, and how many are near: the bulk of a
    // step, so written as a loop over plain arrays the compiler can vectorise.
    static std::uint32_t NearAll(const Shape& shape, const Side& side, size_t from,
                                 std::uint32_t* near) {
        const float* xs = side.x.data();
        const float* ys = side.y.data();
        const float* reaches = side.reach.data();
        const size_t count = side.items.size();
        const float x = shape.centre.x, y = shape.centre.y, reach = shape.reach;
        std::uint32_t nearCount = 0;
        for (size_t j = from; j < count; ++j) {
            const float dx = x - xs[j], dy = y - ys[j], r = reach + reaches[j];
            near[j] = dx * dx + dy * dy <= r * r;
            nearCount += near[j];
        }
        return nearCount;
    }
    struct Begin {
        std::uint32_t rule;
        const Entry* a;
        const Entry* b;
    };

    std::vector<Placed> placed;
    Side sideA, sideB;
    // Near() of one collider of side A to each of side B. Not chars: a char may alias the
    // floats, and the compiler would then not vectorise the loop that fills it.
    std::vector<std::uint32_t> near;
    std::vector<Contact> current;
    std::vector<Begin> begins;
};

Physics2D::Physics2D() : scratch_(std::make_unique<Scratch>()) {}
Physics2D::~Physics2D() = default;

bool Physics2D::NameLayer(int layer, std::string name) {
    if (layer < 0 || layer >= static_cast<int>(layerNames_.size())) return false;
    layerNames_[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

std::optional<int> Physics2D::LayerNamed(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const auto it = std::find(layerNames_.begin(), layerNames_.end(), name);
    if (it == layerNames_.end()) return std::nullopt;
    return static_cast<int>(it - layerNames_.begin());
}

LayerMask Physics2D::MaskOf(std::string_view layerName) const {
    const std::optional<int> layer = LayerNamed(layerName);
    return layer ? LayerMask::Of(*layer) : LayerMask{};
}

ColliderId Physics2D::AddCircle(Node& node, float radius, std::string tag, int layer,
                                Vec2 offset) {
    Collider collider;
    collider.tag = std::move(tag);
    collider.layer = layer;
    collider.shape = ColliderShape::Circle;
    collider.radius = radius;
    collider.offset = offset;
    return Add(node, std::move(collider));
}

ColliderId Physics2D::AddBox(Node& node, Vec2 size, std::string tag, int layer, Vec2 offset) {
    Collider collider;
    collider.tag = std::move(tag);
    collider.layer = layer;
    collider.shape = ColliderShape::Box;
    collider.size = size;
    collider.offset = offset;
    return Add(node, std::move(collider));
}

ColliderId Physics2D::Add(Node& node, Collider collider) {
    auto entry = std::make_unique<Entry>();
    entry->life = node.LifeToken();
    collider.id = ColliderId{++lastId_};
    collider.node = &node;
    const ColliderId id = collider.id;
    const std::uint32_t layerBit = LayerMask::BitOf(collider.layer);
    const int tag = Intern(collider.tag);
    entry->collider = std::move(collider);
    layers_[static_cast<size_t>(std::countr_zero(layerBit))].push_back(entry.get());
    slots_.push_back({id, layerBit, tag, std::move(entry)});
    return id;
}

int Physics2D::Intern(std::string_view tag) {
    const auto it = std::find(tags_.begin(), tags_.end(), tag);
    if (it != tags_.end()) return static_cast<int>(it - tags_.begin());
    tags_.emplace_back(tag);
    ruled_.push_back(false);
    return static_cast<int>(tags_.size()) - 1;
}

Physics2D::Entry* Physics2D::Lookup(ColliderId id) const {
    const auto it = std::lower_bound(slots_.begin(), slots_.end(), id,
                                     [](const Slot& s, ColliderId v) { return s.id < v; });
    if (it == slots_.end() || it->id != id || it->entry->removed) return nullptr;
    return it->entry.get();
}

void Physics2D::Remove(ColliderId id) {
    Entry* entry = Lookup(id);
    if (!entry) return;
    ForgetContacts(id);
    entry->removed = true;
    // A running step still holds entries; it erases the removed ones when it ends.
    if (stepping_) sweepDue_ = true;
    else Sweep();
}

bool Physics2D::NodesAlive() const { return Node::DestroyedCount() == destroyedSeen_; }

void Physics2D::Sweep() {
    destroyedSeen_ = Node::DestroyedCount();
    sweepDue_ = false;
    const auto gone = [](const Entry& e) { return e.removed || e.life.expired(); };
    for (auto& layer : layers_) std::erase_if(layer, [&](const Entry* e) { return gone(*e); });
    // The entries go last: the layer lists point at them.
    std::erase_if(slots_, [&](const Slot& s) { return gone(*s.entry); });
}

void Physics2D::SetEnabled(ColliderId id, bool enabled) {
    Entry* entry = Lookup(id);
    if (!entry) return;
    if (!enabled) ForgetContacts(id);
    entry->collider.enabled = enabled;
}

const Collider* Physics2D::Find(ColliderId id) const {
    const Entry* entry = Lookup(id);
    return entry && !entry->life.expired() ? &entry->collider : nullptr;
}

void Physics2D::ForgetContacts(ColliderId id) {
    std::erase_if(touching_, [id](const Contact& c) { return c.a == id || c.b == id; });
}

void Physics2D::OverlapPoint(Vec2 point, std::optional<LayerMask> mask,
                             std::vector<const Collider*>& out) const {
    // A point is a circle of no size: the same edge rule for circles and boxes.
    OverlapCircle(point, 0, mask, out);
}

std::vector<const Collider*> Physics2D::OverlapPoint(Vec2 point,
                                                     std::optional<LayerMask> mask) const {
    std::vector<const Collider*> out;
    OverlapPoint(point, mask, out);
    return out;
}

void Physics2D::OverlapCircle(Vec2 centre, float radius, std::optional<LayerMask> mask,
                              std::vector<const Collider*>& out) const {
    out.clear();
    if (radius < 0) return;
    Shape probe;
    probe.centre = centre;
    probe.reach = radius;
    const std::uint32_t bits = mask.value_or(LayerMask::All()).bits;
    const bool nodesAlive = NodesAlive();
    Placer placer;
    Shape placed;
    const auto consider = [&](const Entry& entry) {
        if (entry.Live(nodesAlive) && placer.Place(entry.collider, placed) &&
            Near(probe, placed) && NearOverlaps(probe, placed))
            out.push_back(&entry.collider);
    };
    // Most queries look at one layer, which has a list of its own.
    if (std::has_single_bit(bits)) {
        for (const Entry* entry : layers_[static_cast<size_t>(std::countr_zero(bits))])
            consider(*entry);
        return;
    }
    for (const Slot& slot : slots_)
        if (bits & slot.layerBit) consider(*slot.entry);
}

std::vector<const Collider*> Physics2D::OverlapCircle(Vec2 centre, float radius,
                                                      std::optional<LayerMask> mask) const {
    std::vector<const Collider*> out;
    OverlapCircle(centre, radius, mask, out);
    return out;
}

void Physics2D::OnContactBegin(std::string tagA, std::string tagB, ContactCallback callback) {
    const int a = Intern(tagA);
    const int b = Intern(tagB);
    ruled_[static_cast<size_t>(a)] = ruled_[static_cast<size_t>(b)] = true;
    for (auto& rule : rules_) {
        if (rule.tagA == a && rule.tagB == b) {
            rule.callback = std::move(callback);
            return;
        }
    }
    rules_.push_back({a, b, std::move(callback)});
}

void Physics2D::Step() {
    if (stepping_) return;  // a callback stepping again would see half-merged pairs
    stepping_ = true;
    Scratch& scratch = *scratch_;
    scratch.placed.clear();
    const bool nodesAlive = NodesAlive();
    Placer placer;
    for (const Slot& slot : slots_) {
        // A collider no rule names never begins a contact.
        if (!ruled_[static_cast<size_t>(slot.tag)]) continue;
        Scratch::Placed placed{slot.entry.get(), slot.tag, {}};
        if (placed.entry->Live(nodesAlive) && placer.Place(placed.entry->collider, placed.shape))
            scratch.placed.push_back(placed);
    }
    FindBegins(scratch);

    // An earlier callback may have removed, disabled, hidden or destroyed either side.
    const auto takesPart = [this](const Entry& e) {
        return e.Live(NodesAlive()) && e.collider.node->ShownInHierarchy();
    };
    for (const Scratch::Begin& begin : scratch.begins)
        if (takesPart(*begin.a) && takesPart(*begin.b))
            rules_[begin.rule].callback(*begin.a->collider.node, *begin.b->collider.node);
    stepping_ = false;
    if (sweepDue_ || !NodesAlive()) Sweep();
}

void Physics2D::FindBegins(Scratch& scratch) {
    // Pairs come out sorted (rule, then ids in the order added), so one pass over the sorted
    // old pairs tells which ones are new.
    scratch.current.clear();
    scratch.begins.clear();
    auto old = touching_.begin();
    Scratch::Side& sideA = scratch.sideA;
    Scratch::Side& sideB = scratch.sideB;
    for (std::uint32_t r = 0; r < rules_.size(); ++r) {
        const Rule& rule = rules_[r];
        const bool sameTag = rule.tagA == rule.tagB;
        sideA.Collect(scratch.placed, rule.tagA);
        sideB.Collect(scratch.placed, rule.tagB);
        scratch.near.resize(sideB.items.size());
        for (size_t i = 0; i < sideA.items.size(); ++i) {
            const Scratch::Placed& a = sideA.items[i];
            // With one tag on both sides each pair is seen once, never a collider with itself.
            const size_t from = sameTag ? i + 1 : 0;
            if (Scratch::NearAll(a.shape, sideB, from, scratch.near.data()) == 0) continue;
            for (size_t j = from; j < sideB.items.size(); ++j) {
                const Scratch::Placed& b = sideB.items[j];
                if (!scratch.near[j] || !NearOverlaps(a.shape, b.shape)) continue;
                const Contact contact{r, a.entry->collider.id, b.entry->collider.id};
                while (old != touching_.end() && *old < contact) ++old;
                if (old == touching_.end() || *old != contact)
                    scratch.begins.push_back({r, a.entry, b.entry});
                scratch.current.push_back(contact);
            }
        }
    }
    touching_.swap(scratch.current);
}

}  // namespace ww
