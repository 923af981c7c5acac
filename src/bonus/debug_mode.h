// Debug controls only (Engine::debugControls): one button per advertisement network that tries
// just that network, paying whatever reward the last request left, so each network can be
// checked on its own.
#pragma once

#include "platform/node.h"

namespace ww {

class AdSystem;

class DebugMode : public Node {
public:
    explicit DebugMode(AdSystem& ads);

    void KestrelBtnClick();
    void MarlinBtnClick();
    void HeronBtnClick();

private:
    void TryOnly(bool (AdSystem::*show)());

    AdSystem& ads_;
};

}  // namespace ww
