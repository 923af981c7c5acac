/*
 * Hands out and takes back reusable nodes, building them through registered factories. Spawn opens
 * a pool on its first request, takes an idle copy, and grows the pool only when none is left;
 * Despawn hides the copy and returns it to the idle list. The tree owns the nodes, so the pools
 * hold raw pointers and check them against the records in `copies_`, whose life tokens show
 * whether a copy still exists.
 */
#include "platform/object_pool.h"

#include <algorithm>

#include "platform/node.h"

namespace ww {

ObjectPools::ObjectPools(Node& parent) : parent_(parent), parentLife_(parent.LifeToken()) {}

// Idle copies go with their containers; copies in use belong to wherever the game put them.
ObjectPools::~ObjectPools() {
    if (parentLife_.expired()) return;
    // The owner returned by Detach is dropped at once, which destroys the container and whatever
    // is still under it.
    for (auto& [name, pool] : pools_)
        if (pool.container) pool.container->Detach();
}

// Registering a known name replaces the factory and settings but leaves the container and existing
// copies, so idle copies from the old factory are still handed out.
void ObjectPools::RegisterTemplate(std::string name, Factory make, PoolSettings settings) {
    Pool& pool = pools_[name];
    pool.name = std::move(name);
    pool.make = std::move(make);
    pool.settings = settings;
}

bool ObjectPools::HasTemplate(std::string_view name) const { return Find(name) != nullptr; }

const ObjectPools::Pool* ObjectPools::Find(std::string_view name) const {
    const auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : &it->second;
}

Node* ObjectPools::Spawn(std::string_view name, Node* parent) {
    const auto it = pools_.find(name);
    if (it == pools_.end() || parentLife_.expired()) return nullptr;
    Pool& pool = it->second;
    if (!pool.container) Open(pool);
    Node* copy = TakeIdle(pool);
    if (!copy && Grow(pool)) copy = TakeIdle(pool);
    if (!copy) return nullptr;
    copies_[copy].inUse = true;
    // Moved while still hidden, so the copy's OnShown hooks run once, under its final parent.
    if (parent) copy->SetParent(*parent);
    copy->SetShown(true);
    return copy;
}

void ObjectPools::Open(Pool& pool) {
    auto container = std::make_unique<Node>(pool.name);
    container->SetShown(false);
    pool.container = &parent_.AddChild(std::move(container));
    const int max = pool.settings.max;
    // The preload respects the limit: preload 10 with max 4 makes 4 copies.
    Make(pool, max > 0 ? std::min(pool.settings.preload, max) : pool.settings.preload);
}

void ObjectPools::Make(Pool& pool, int count) {
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Node> made = pool.make();
        if (!made) return;
        made->SetShown(false);  // before adding, so that it never shows under the container
        Node& copy = pool.container->AddChild(std::move(made));
        copies_[&copy] = Copy{copy.LifeToken(), &pool, false};
        pool.idle.push_back(&copy);
    }
}

// Idle and used copies both count towards the limit. With grow 4, max 10 and 8 alive, it makes 2.
// The factory may yield nothing, so the result depends on the idle list, not on `count`.
bool ObjectPools::Grow(Pool& pool) {
    int count = std::max(pool.settings.grow, 1);
    if (pool.settings.max > 0) count = std::min(count, pool.settings.max - LiveCopies(pool));
    if (count <= 0) return false;
    Make(pool, count);
    return !pool.idle.empty();
}

// Takes the most recently returned copy first and discards stale entries on the way.
Node* ObjectPools::TakeIdle(Pool& pool) {
    while (!pool.idle.empty()) {
        Node* copy = pool.idle.back();
        pool.idle.pop_back();
        // The address may now belong to another copy, even another pool's.
        const Copy* record = Record(copy);
        if (record && record->pool == &pool && !record->inUse) return copy;
    }
    return nullptr;
}

int ObjectPools::LiveCopies(const Pool& pool) {
    std::erase_if(copies_, [&pool](const auto& entry) {
        return entry.second.pool == &pool && entry.second.life.expired();
    });
    return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [&pool](const auto& e) {
        return e.second.pool == &pool;
    }));
}

ObjectPools::Copy* ObjectPools::Record(const Node* node) {
    const auto it = copies_.find(node);
    if (it == copies_.end()) return nullptr;
    if (it->second.life.expired()) {
        copies_.erase(it);
        return nullptr;
    }
    return &it->second;
}

bool ObjectPools::Despawn(Node* node) {
    if (!node || parentLife_.expired()) return false;
    Copy* copy = Record(node);
    if (!copy) return false;
    if (!copy->inUse) return true;
    // A copy taken out of the tree belongs to whoever holds it now.
    if (!node->Parent()) {
        copies_.erase(node);
        return false;
    }
    // Marked as returned before the hooks run, so a hook that despawns the same node gets true
    // without queuing it twice. Hiding comes before the move because Detach would otherwise treat
    // it as a shown root.
    copy->inUse = false;
    node->SetShown(false);
    node->SetParent(*copy->pool->container);
    copy->pool->idle.push_back(node);
    return true;
}

// Tests the life token itself, since Record may erase entries and can't be called from a const
// method.
int ObjectPools::InUse(std::string_view name) const {
    const Pool* pool = Find(name);
    if (!pool) return 0;
    return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [pool](const auto& e) {
        return e.second.pool == pool && e.second.inUse && !e.second.life.expired();
    }));
}

// Counts only copies ready now, not those that growing could still add.
int ObjectPools::Available(std::string_view name) const {
    const Pool* pool = Find(name);
    if (!pool) return 0;
    return static_cast<int>(std::count_if(pool->idle.begin(), pool->idle.end(), [&](const Node* n) {
        const auto it = copies_.find(n);
        return it != copies_.end() && it->second.pool == pool && !it->second.inUse &&
               !it->second.life.expired();
    }));
}

// The returned view points at the pool's own name string, so it must not outlive the pools.
std::string_view ObjectPools::TemplateOf(const Node* node) const {
    const auto it = copies_.find(node);
    if (it == copies_.end() || it->second.life.expired()) return {};
    return it->second.pool->name;
}

}  // namespace ww
