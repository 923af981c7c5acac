// A hold on one stay of a node in play. Pooled units (enemies, cats) are the same objects life
// after life, so a step that runs later keeps this instead of the pointer: it finds its node
// only while the node exists, is visible and is still in the stay it was taken in. Once the
// node has left play, come back as another unit or been destroyed, it finds nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/node.h"

namespace ww {

template <class T>
class StayRef {
public:
    StayRef() = default;
    // Null, or a node out of sight, gives a ref that never finds anything.
    explicit StayRef(T* node) {
        if (!node || !node->ShownInHierarchy()) return;
        node_ = node;
        life_ = node->LifeToken();
        appearance_ = node->Appearances();
    }

    T* Get() const {
        if (!node_ || life_.expired()) return nullptr;
        if (!node_->ShownInHierarchy() || node_->Appearances() != appearance_) return nullptr;
        return node_;
    }
    // Whether `node` is the one held, in the stay it was taken in.
    bool Holds(const T* node) const { return node && Get() == node; }

private:
    T* node_ = nullptr;
    std::weak_ptr<const bool> life_;
    std::uint64_t appearance_ = 0;
};

}  // namespace ww
