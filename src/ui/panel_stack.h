// The open panels, bottom first, and what the rest of the game reads from them: whether the
// game waits and which panel the back key speaks to. A panel made here joins the stack when
// it comes on screen and leaves when it goes, wherever it stands; the stack also lends each
// opening panel one of its dimming masks.
#pragma once

#include <utility>
#include <vector>

#include "platform/node.h"
#include "ui/panel.h"

namespace ww {

class MaskPanel;

class PanelStack {
public:
    PanelStack() = default;
    PanelStack(const PanelStack&) = delete;
    PanelStack& operator=(const PanelStack&) = delete;

    // Building: a panel of type P under `parent` that opens on this stack, and the masks.
    template <class P, class... Args>
    P& Add(Node& parent, Args&&... args) {
        P& panel = parent.Add<P>(std::forward<Args>(args)...);
        panel.SetStack(*this);
        return panel;
    }
    void AddMask(MaskPanel& mask) { masks_.push_back(&mask); }
    const std::vector<MaskPanel*>& Masks() const { return masks_; }
    // The first mask no panel holds; null when every one is out.
    MaskPanel* FreeMask() const;

    // The open panels, the topmost last; null or false with none open.
    const std::vector<Panel*>& Open() const { return open_; }
    bool Empty() const { return open_.empty(); }
    Panel* Top() const { return open_.empty() ? nullptr : open_.back(); }
    // The battle, the board and the waves wait while any panel is open.
    bool Paused() const { return !open_.empty(); }
    // The panel the back key speaks to: the topmost that keeps the back key while it is open,
    // else the top one; null with none open.
    Panel* BackTarget() const;

private:
    friend class Panel;
    // Kept up by the panels as they come on screen, go, or are destroyed.
    void Opened(Panel& panel);
    void Closed(const Panel& panel);

    std::vector<Panel*> open_;
    std::vector<MaskPanel*> masks_;
};

}  // namespace ww
