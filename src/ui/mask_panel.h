// The full-screen dimming layer placed behind an open panel. A tap on it closes that panel
// unless the panel closes only through its own buttons.
#pragma once

#include "platform/button.h"

namespace ww {

class Panel;

class MaskPanel : public Button {
public:
    static constexpr float kAlpha = 0.6f;
    static constexpr float kStackedAlpha = 0.88f;  // behind a panel opened over another

    explicit MaskPanel(std::string name);
    void OpenPanelClose();
    void SetOpenPanel(Panel* panel);

    Panel* openPanel = nullptr;

private:
    // Panels and masks share a layer and may be destroyed in any order.
    std::weak_ptr<const bool> openPanelLife_;
};

}  // namespace ww
