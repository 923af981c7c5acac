// The real game with a ready Marlin network, opened past the first run's closed top bar, with
// helpers that watch one video through a panel's button as the player would.
#pragma once

#include <gtest/gtest.h>

#include "bonus/ad_reward_panel.h"
#include "bonus/boost_btn.h"
#include "bonus/boost_panel.h"
#include "bonus/video_panel.h"
#include "bonus/support/ad_fixture.h"
#include "platform/button.h"
#include "platform/label.h"
#include "ui/panel.h"

namespace ww {

class BonusTest : public ::testing::Test, protected AdFixture {
protected:
    BonusTest() { Launch(AdSequence::Marlin, "M"); }

    // Launches as the ad fixture does, with the stage flow held (see Calm).
    void Launch(AdSequence sequence, std::string_view ready) {
        AdFixture::Launch(sequence, ready);
        Calm();
    }
    void Restart() {
        AdFixture::Restart();
        Calm();
    }
    // No wave comes (a stage lost meanwhile would open gift panels of its own), and the
    // start-up's return check has run and its panel, if any, is gone.
    void Calm() {
        Frames(1);
        engine.sequences.Stop(game->stageFlow.stageRoutine);
        Frames(80);
        while (Panel* top = game->panels.Top()) top->Hide();
    }

    // Taps `button` once the panel has opened, then plays the video out and closes it.
    void WatchThrough(const Button& button) {
        Frames(20);
        Tap(button);
        FramesUntilClosed();
        Frames(10);  // Marlin pays 0.1 s after the earned event
        game->bonus.videoPanel->Hide();
    }
    BoostPanel& OpenBoost(int id) {
        game->BoostBtnClick(id);
        Frames(20);
        return *game->bonus.boostPanel;
    }
    int BoostTime(int id) const { return game->myInfo.boostTimes[id]; }
    // The flag each boost turns on, by boost index.
    bool Flag(int id) const {
        return id == 0   ? game->bonus.cashBoost
               : id == 1 ? game->bonus.speedBoost
                         : game->board.autoMerge;
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace ww
