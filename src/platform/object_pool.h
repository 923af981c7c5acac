// Pools of reusable copies of node templates, by template name: bullets, enemies, damage
// labels. A copy handed back is hidden and kept under its pool's container for the next
// request, so a busy wave makes its nodes once instead of every time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ww {

class Node;

struct PoolSettings {
    int preload = 0;  // copies made when the pool is first asked for
    int grow = 1;     // copies made when it is empty; less than one counts as one
    int max = 0;      // most copies alive at once; 0 = no limit
};

// The pools reset nothing but the shown flag and the parent: whoever spawns a copy sets the
// position, scale, colour and state it needs.
class ObjectPools {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    // Each pool's container is a hidden child of `parent`. Should the parent be destroyed
    // first, the pools are gone: Spawn returns null and Despawn false.
    explicit ObjectPools(Node& parent);
    ~ObjectPools();
    ObjectPools(const ObjectPools&) = delete;
    ObjectPools& operator=(const ObjectPools&) = delete;

    // Templates. Registering a name again changes how later copies are made.
    void RegisterTemplate(std::string name, Factory make, PoolSettings settings = {});
    bool HasTemplate(std::string_view name) const;

    // A shown copy, moved under `parent` when one is given (otherwise it stays under the hidden
    // container until the caller moves it). The first request makes the pool. Null for an
    // unknown name, a pool at its max, or a factory that made nothing.
    Node* Spawn(std::string_view name, Node* parent = nullptr);
    // Hides a copy and puts it back under its pool's container, wherever it was moved; true
    // again for a copy already back. False, touching nothing, for null, a node no pool made,
    // or a copy detached from the tree (it is its holder's now, and the pool forgets it).
    bool Despawn(Node* node);

    int InUse(std::string_view name) const;
    int Available(std::string_view name) const;
    // The template a live copy was made from; empty for any other node.
    std::string_view TemplateOf(const Node* node) const;

private:
    struct Pool {
        std::string name;
        Factory make;
        PoolSettings settings;
        Node* container = nullptr;  // made on the first request
        std::vector<Node*> idle;    // may hold copies destroyed since; checked when taken
    };
    struct Copy {
        std::weak_ptr<const bool> life;
        Pool* pool = nullptr;
        bool inUse = false;
    };

    const Pool* Find(std::string_view name) const;
    void Open(Pool& pool);
    void Make(Pool& pool, int count);
    bool Grow(Pool& pool);
    Node* TakeIdle(Pool& pool);
    // Forgets the pool's destroyed copies and counts the rest.
    int LiveCopies(const Pool& pool);
    // The record of a live copy; a record left by a destroyed one is forgotten.
    Copy* Record(const Node* node);

    Node& parent_;
    std::weak_ptr<const bool> parentLife_;
    // std::map keeps a Pool in place, so copies can point at theirs.
    std::map<std::string, Pool, std::less<>> pools_;
    // By address: a copy is found wherever the game moved it. The life token tells a copy from
    // a new node that took the address of a destroyed one.
    std::unordered_map<const Node*, Copy> copies_;
};

}  // namespace ww
