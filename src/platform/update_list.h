// The per-frame steps that game objects register: each runs once a frame, in the order it
// was added. A step tied to a node runs only while the node is shown in the hierarchy and
// drops itself once the node is destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/node.h"

namespace ww {

// Names one registered step; a default id names none. Ids are never reused.
struct UpdateId {
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    friend bool operator==(UpdateId, UpdateId) = default;
};

class UpdateList {
public:
    // Registering. A node's step is owned by the node, so RemoveAll(&node) removes it too.
    UpdateId Add(const Node& node, std::function<void()> step);
    UpdateId Add(const void* owner, std::function<void()> step);
    void Remove(UpdateId id);
    void RemoveAll(const void* owner);
    // Steps still registered, not counting those whose node is gone.
    std::size_t Count() const;

    // Calls every step once. Steps may add and remove steps meanwhile: a removed one does not
    // run again, an added one first runs in the next Run. An exception from a step leaves the
    // list whole and ends this Run.
    void Run();

private:
    struct Step {
        std::uint64_t id = 0;
        const void* owner = nullptr;
        const Node* node = nullptr;        // null for steps without a node
        std::weak_ptr<const bool> life{};  // the node's; expires when the node is destroyed
        std::function<void()> fn{};
        bool removed = false;

        bool Gone() const { return removed || (node && life.expired()); }
    };

    UpdateId Push(Step step);
    // Marks the steps of nodes destroyed since the last look as removed.
    void DropDestroyed();
    void Settle();

    std::vector<Step> steps_;   // in registration order, so ids ascend
    std::vector<Step> added_;   // added during Run; they join once it ends
    std::uint64_t lastId_ = 0;
    std::uint64_t destroyedSeen_ = 0;  // Node::DestroyedCount() at the last look
    bool anyRemoved_ = false;          // some step is marked removed but still listed
    bool running_ = false;
};

}  // namespace ww
