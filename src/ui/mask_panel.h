// The full-screen dimming layer placed behind an open panel. A tap on it closes that panel
// unless the panel closes only through its own buttons.
#pragma once

#include "platform/button.h"

namespace ww {

class Panel;

class MaskPanel : public Button {
public:
    explicit MaskPanel(std::string name);
    void OpenPanelClose();

    Panel* openPanel = nullptr;
};

}  // namespace ww
