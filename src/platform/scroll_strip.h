// A viewport that shows part of a longer content node and scrolls it along one axis: drags
// and the wheel move the content, always kept covering the viewport. Everything under the
// strip is clipped to its rectangle, for drawing and for touches (see ClipRectFor).
#pragma once

#include <string>

#include "platform/node.h"

namespace ww {

enum class ScrollAxis { Horizontal, Vertical };

class ScrollStrip : public Node {
public:
    explicit ScrollStrip(std::string name = {}, ScrollAxis axis = ScrollAxis::Vertical);
    NodeKind Kind() const override { return NodeKind::ScrollStrip; }

    float wheelStep = 100;  // strip-local units moved per unit of wheel

    ScrollAxis Axis() const { return axis_; }
    // The child that scrolls ("content"); put the items under it. Its size is the extent
    // that scrolls and its rectangle is centred on its position like every node's.
    Node& Content() const { return *content_; }
    // Resizes the content and keeps it scrolled as far as before (clamped). A new strip
    // shows the start of its content.
    void SetContentSize(Vec2 size);

    // How far the content is scrolled from its start (left, or top), in strip-local units,
    // 0..ScrollRange(). Content shorter than the viewport stays at its start.
    float ScrollOffset() const;
    float ScrollRange() const;
    void SetScrollOffset(float offset);
    // The offset as 0 (start) .. 1 (end); 0 when nothing scrolls.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    // The player's drag, with points in the canvas: the content follows the finger.
    void BeginDrag(Vec2 point);
    void DragTo(Vec2 point);
    // Positive wheel scrolls towards the start.
    void Wheel(float delta) { SetScrollOffset(ScrollOffset() - delta * wheelStep); }

private:
    float Along(Vec2 v) const { return axis_ == ScrollAxis::Horizontal ? v.x : v.y; }
    float ViewLength() const { return Along(size); }
    float ContentLength() const { return Along(content_->size); }
    Vec2 ToLocal(Vec2 point) const { return WorldToLocal({point.x, point.y, 0}).XY(); }

    ScrollAxis axis_;
    Node* content_;
    Vec2 dragStartPoint_;
    float dragStartOffset_ = 0;
};

}  // namespace ww
