#include "platform/update_list.h"

#include <algorithm>
#include <utility>

namespace ww {

UpdateId UpdateList::Add(const Node& node, std::function<void()> step) {
    return Push({.owner = &node, .node = &node, .life = node.LifeToken(), .fn = std::move(step)});
}

UpdateId UpdateList::Add(const void* owner, std::function<void()> step) {
    return Push({.owner = owner, .fn = std::move(step)});
}

UpdateId UpdateList::Push(Step step) {
    step.id = ++lastId_;
    // While Run walks `steps_` it must not grow: the running step's function lives there.
    (running_ ? added_ : steps_).push_back(std::move(step));
    return {lastId_};
}

void UpdateList::Remove(UpdateId id) {
    for (std::vector<Step>* list : {&steps_, &added_}) {
        const auto it = std::lower_bound(list->begin(), list->end(), id.value,
                                         [](const Step& s, std::uint64_t v) { return s.id < v; });
        if (it != list->end() && it->id == id.value) it->removed = anyRemoved_ = true;
    }
    Settle();
}

void UpdateList::RemoveAll(const void* owner) {
    for (std::vector<Step>* list : {&steps_, &added_})
        for (Step& s : *list)
            if (s.owner == owner) s.removed = anyRemoved_ = true;
    Settle();
}

std::size_t UpdateList::Count() const {
    const auto live = [](const std::vector<Step>& list) {
        return std::count_if(list.begin(), list.end(), [](const Step& s) { return !s.Gone(); });
    };
    return static_cast<std::size_t>(live(steps_) + live(added_));
}

void UpdateList::Run() {
    if (running_) return;  // a step that runs the list again would run half a frame twice
    running_ = true;
    try {
        for (Step& s : steps_) {
            DropDestroyed();  // the last step may have destroyed nodes
            if (!s.removed && (!s.node || s.node->ShownInHierarchy())) s.fn();
        }
    } catch (...) {
        running_ = false;
        Settle();
        throw;
    }
    running_ = false;
    Settle();
}

// Only when a node has died are the life tokens read: asking each one every frame costs
// more than running the steps.
void UpdateList::DropDestroyed() {
    const std::uint64_t destroyed = Node::DestroyedCount();
    if (destroyed == destroyedSeen_) return;
    destroyedSeen_ = destroyed;
    for (std::vector<Step>* list : {&steps_, &added_})
        for (Step& s : *list)
            if (s.node && s.life.expired()) s.removed = anyRemoved_ = true;
}

// Drops removed steps and those of destroyed nodes, then lets in the ones added during Run.
// Removed steps keep their functions until here, so a step can remove itself while it runs.
void UpdateList::Settle() {
    if (running_) return;
    DropDestroyed();
    if (anyRemoved_) std::erase_if(steps_, [](const Step& s) { return s.removed; });
    anyRemoved_ = false;
    for (Step& s : added_)
        if (!s.removed) steps_.push_back(std::move(s));
    added_.clear();
}

}  // namespace ww
