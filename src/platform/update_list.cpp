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
        if (it != list->end() && it->id == id.value) it->removed = true;
    }
    Settle();
}

void UpdateList::RemoveAll(const void* owner) {
    for (std::vector<Step>* list : {&steps_, &added_})
        for (Step& s : *list)
            if (s.owner == owner) s.removed = true;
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
        for (Step& s : steps_)
            if (!s.Gone() && (!s.node || s.node->ShownInHierarchy())) s.fn();
    } catch (...) {
        running_ = false;
        Settle();
        throw;
    }
    running_ = false;
    Settle();
}

// Drops removed steps and those of destroyed nodes, then lets in the ones added during Run.
// Removed steps keep their functions until here, so a step can remove itself while it runs.
void UpdateList::Settle() {
    if (running_) return;
    std::erase_if(steps_, [](const Step& s) { return s.Gone(); });
    for (Step& s : added_)
        if (!s.Gone()) steps_.push_back(std::move(s));
    added_.clear();
}

}  // namespace ww
