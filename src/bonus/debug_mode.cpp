#include "bonus/debug_mode.h"

#include <functional>
#include <string>

#include "bonus/ad_system.h"
#include "platform/button.h"
#include "platform/label.h"

namespace ww {

namespace {

// In the bottom-left corner, beside the summon button, where the board never reaches.
Button& AddNetworkButton(Node& parent, const std::string& network, float y,
                         std::function<void()> onClick) {
    Button& button = parent.Add<Button>(network + "Btn");
    button.picture = "Sprite/btn_grey";
    button.localPosition = {160, y, 0};
    button.size = {260, 84};
    button.onClick = std::move(onClick);
    Label& name = button.Add<Label>("text");
    name.text = network;  // a network's name, the same in every language
    name.size = {240, 70};
    name.fontSize = 34;
    name.bold = true;
    return button;
}

}  // namespace

DebugMode::DebugMode(AdSystem& ads) : Node("DebugMode"), ads_(ads) {
    AddNetworkButton(*this, "Kestrel", 300, [this] { KestrelBtnClick(); });
    AddNetworkButton(*this, "Marlin", 200, [this] { MarlinBtnClick(); });
    AddNetworkButton(*this, "Heron", 100, [this] { HeronBtnClick(); });
}

void DebugMode::KestrelBtnClick() { TryOnly(&AdSystem::ShowKestrel); }
void DebugMode::MarlinBtnClick() { TryOnly(&AdSystem::ShowMarlin); }
void DebugMode::HeronBtnClick() { TryOnly(&AdSystem::ShowHeronAd); }

void DebugMode::TryOnly(bool (AdSystem::*show)()) {
    if (!(ads_.*show)()) ads_.AdLoadFail();
}

}  // namespace ww
