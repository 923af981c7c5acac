// What the boosts and the advertisement gifts keep while the game runs: the ad service with
// its video panel and debug buttons, the boosts in force with their buttons and offer panel,
// the daily gift's panel, the gift UFO with its panel, the rebirth panel, and the return
// gift's panel with the midnight watch.
#pragma once

#include <array>
#include <memory>

#include "bonus/ad_system.h"
#include "platform/sequencer.h"

namespace ww {

class ADGiftPanel;
class ADX2Panel;
class BoostBtn;
class BoostPanel;
class DebugMode;
class Node;
class ReconnectionPanel;
class RebirthPanel;
class VideoPanel;

struct BonusState {
    // The service every ad-paid reward goes through, the panel the desktop's simulated videos
    // play on, and the debug build's one-network buttons (null in other builds).
    std::unique_ptr<AdSystem> adSystem;
    VideoPanel* videoPanel = nullptr;
    DebugMode* debugMode = nullptr;

    // The boosts in force now: kills pay double, cats wait half as long between attacks.
    bool cashBoost = false;
    bool speedBoost = false;
    std::array<BoostBtn*, 3> boostBtns{};
    BoostPanel* boostPanel = nullptr;

    ADX2Panel* aDX2Panel = nullptr;

    // The gift UFO crossing the screen and the gift panel it and a lost stage open.
    Node* ufo = nullptr;
    ADGiftPanel* adGiftPanel = nullptr;
    // The rebirth's offer, shown once the final boss is beaten.
    RebirthPanel* rebirthPanel = nullptr;

    ReconnectionPanel* reconnectionPanel = nullptr;
    CorHandle dayOffRoutine;
    // Set once the return check has read `logOutTimes`: the one-second clock must not write it
    // before.
    bool timeChecked = false;
};

}  // namespace ww
