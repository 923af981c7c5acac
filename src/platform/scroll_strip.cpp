#include "platform/scroll_strip.h"

#include <algorithm>

namespace ww {

ScrollStrip::ScrollStrip(std::string name, ScrollAxis axis)
    : Node(std::move(name)), axis_(axis), content_(&Add<Node>("content")) {
    raycastTarget = true;
}

void ScrollStrip::SetContentSize(Vec2 contentSize) {
    const float offset = ScrollOffset();
    content_->size = contentSize;
    SetScrollOffset(offset);
}

// Offset 0 puts the content's start edge on the viewport's: its left edge for a horizontal
// strip, its top edge for a vertical one; scrolling moves the content left, or up.
float ScrollStrip::ScrollOffset() const {
    const float half = (ContentLength() - ViewLength()) / 2;
    const float offset = axis_ == ScrollAxis::Horizontal ? half - content_->localPosition.x
                                                         : content_->localPosition.y + half;
    return std::clamp(offset, 0.0f, ScrollRange());
}

float ScrollStrip::ScrollRange() const { return std::max(0.0f, ContentLength() - ViewLength()); }

void ScrollStrip::SetScrollOffset(float offset) {
    offset = offset > 0 ? std::min(offset, ScrollRange()) : 0;  // not-a-number: the start
    const float half = (ContentLength() - ViewLength()) / 2;
    if (axis_ == ScrollAxis::Horizontal) content_->localPosition.x = half - offset;
    else content_->localPosition.y = offset - half;
}

float ScrollStrip::NormalizedPosition() const {
    const float range = ScrollRange();
    return range > 0 ? ScrollOffset() / range : 0;
}

void ScrollStrip::SetNormalizedPosition(float position) {
    SetScrollOffset(position * ScrollRange());
}

void ScrollStrip::BeginDrag(Vec2 point) {
    dragStartPoint_ = ToLocal(point);
    dragStartOffset_ = ScrollOffset();
}

void ScrollStrip::DragTo(Vec2 point) {
    const float moved = Along(ToLocal(point) - dragStartPoint_);
    // A finger moving right pulls the content back towards its start; moving up, on.
    SetScrollOffset(axis_ == ScrollAxis::Horizontal ? dragStartOffset_ - moved
                                                    : dragStartOffset_ + moved);
}

}  // namespace ww
