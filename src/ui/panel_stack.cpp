#include "ui/panel_stack.h"

#include <algorithm>
#include <iterator>

#include "ui/mask_panel.h"

namespace ww {

MaskPanel* PanelStack::FreeMask() const {
    for (MaskPanel* mask : masks_)
        if (!mask->Shown()) return mask;
    return nullptr;
}

Panel* PanelStack::BackTarget() const {
    const auto keeper = std::find_if(open_.rbegin(), open_.rend(),
                                     [](const Panel* panel) { return panel->keepsBackKey; });
    return keeper != open_.rend() ? *keeper : Top();
}

void PanelStack::Opened(Panel& panel) { open_.push_back(&panel); }

// Off the stack wherever it stands: a panel under others may close first (a dialog's parent
// closing with it), and popping the top would drop the wrong panel.
void PanelStack::Closed(const Panel& panel) {
    const auto mine = std::find(open_.rbegin(), open_.rend(), &panel);
    if (mine != open_.rend()) open_.erase(std::next(mine).base());
}

}  // namespace ww
