#include "bonus/debug_mode.h"

#include "bonus/ad_system.h"
#include "ui/debug_button.h"

namespace ww {

namespace {

// In the bottom-left corner, beside the summon button, where the board never reaches; each
// captioned with its network's name.
constexpr DebugButtonLook kNetworkButton{{260, 84}, {240, 70}, 34};

}  // namespace

DebugMode::DebugMode(AdSystem& ads) : Node("DebugMode"), ads_(ads) {
    AddDebugButton(*this, "KestrelBtn", "Kestrel", {160, 300, 0}, kNetworkButton,
                   [this] { KestrelBtnClick(); });
    AddDebugButton(*this, "MarlinBtn", "Marlin", {160, 200, 0}, kNetworkButton,
                   [this] { MarlinBtnClick(); });
    AddDebugButton(*this, "HeronBtn", "Heron", {160, 100, 0}, kNetworkButton,
                   [this] { HeronBtnClick(); });
}

void DebugMode::KestrelBtnClick() { TryOnly(&AdSystem::ShowKestrel); }
void DebugMode::MarlinBtnClick() { TryOnly(&AdSystem::ShowMarlin); }
void DebugMode::HeronBtnClick() { TryOnly(&AdSystem::ShowHeronAd); }

void DebugMode::TryOnly(bool (AdSystem::*show)()) {
    if (!(ads_.*show)()) ads_.AdLoadFail();
}

}  // namespace ww
