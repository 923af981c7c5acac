/*
 * Drives the video panel through the game's ad system with simulated networks, and once directly
 * with a network that has a screen of its own. The ad tests launch with one ready network, ask for
 * an ad and then step frames, because the opening, the countdown and the reward come on later
 * frames. They share the fixture's reward counter, which Launch sets back to zero.
 */
#include "bonus/video_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "bonus/support/ad_fixture.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/ui_events.h"
#include "ui/setting_panel.h"

namespace ww {
namespace {

// A network as a phone's advertisement kit would be: it draws its own video screen.
class PhoneNetwork : public RewardedVideoNetwork {
public:
    std::string Name() const override { return "Phone"; }
    void Load() override {}
    bool IsReady() const override { return true; }
    void Show() override {}
};

class AdVideoPanelTest : public ::testing::Test, protected AdFixture {
protected:
    VideoPanel& video() { return *game->bonus.videoPanel; }
    // Looks the node up by address among the scene's tappable nodes, so a button that exists but
    // cannot be tapped at the moment gives false.
    bool Tappable(const Node& node) const {
        for (const Node* tappable : TappableNodes(engine.scene))
            if (tappable == &node) return true;
        return false;
    }
};

TEST_F(AdVideoPanelTest, ASimulatedVideoCountsDownThenOffersItsCloseButton) {
    Launch(AdSequence::Kestrel, "K");
    Net("Kestrel").SetVideoSeconds(3);
    ads().ShowAd(Reward());
    Frames(1);  // the video opens
    ASSERT_TRUE(video().Shown());
    EXPECT_EQ(game->panels.Open(), std::vector<Panel*>{&video()});
    EXPECT_EQ(video().countText->text, "3");
    Frames(1);
    EXPECT_TRUE(game->panels.Paused()) << "the game waits while the video plays";
    // Counted from the opening frame, the checks fall on frames 59, 60 and 120 at 60 frames a
    // second. The remaining time is rounded up, so 3 holds until a full second has gone and 2
    // appears exactly on frame 60.
    const struct {
        int frames;
        const char* count;
    } steps[] = {{58, "3"}, {1, "2"}, {60, "1"}};
    for (const auto& step : steps) {
        Frames(step.frames);
        EXPECT_EQ(video().countText->text, step.count);
        EXPECT_FALSE(Tappable(*video().xBtn));
    }
    FramesUntilClosed();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(video().Shown()) << "the player leaves it";
    EXPECT_FALSE(video().countText->Shown());
    ASSERT_TRUE(Tappable(*video().xBtn));
    Played("Button");
    Tap(*video().xBtn);
    EXPECT_EQ(Played("Button"), 1);
    Frames(30);
    EXPECT_FALSE(video().Shown());
    EXPECT_TRUE(game->panels.Empty());
    Frames(1);
    EXPECT_FALSE(game->panels.Paused());
}

TEST_F(AdVideoPanelTest, OpensOverThePanelThatAskedForTheVideo) {
    Launch(AdSequence::Heron, "H");
    game->home.settingPanel->Show();
    Frames(20);
    ads().ShowAd(Reward());
    Frames(1);
    EXPECT_GT(video().SiblingIndex(), game->home.settingPanel->SiblingIndex());
    EXPECT_EQ(game->panels.Open(), (std::vector<Panel*>{game->home.settingPanel, &video()}));
}

TEST_F(AdVideoPanelTest, AVideoThatDrawsItsOwnScreenOpensNoPanel) {
    PhoneNetwork phone;
    // The phone network is not registered with the engine, so the panel's handler is called
    // directly instead of through ShowAd.
    video().VideoOpened(phone);
    Frames(5);
    EXPECT_FALSE(video().Shown());
    EXPECT_TRUE(game->panels.Empty());
}

TEST_F(AdVideoPanelTest, LeftEarlyTheVideoStillPaysAndDoesNotReopen) {
    Launch(AdSequence::Heron, "H");
    ads().ShowAd(Reward());
    Frames(5);
    engine.input.Back();  // closes the top panel
    Frames(30);
    EXPECT_FALSE(video().Shown());
    // This wait asks the networks, not the panel, so the panel being closed does not end it.
    FramesUntilClosed();
    Frames(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(video().Shown());
}

}  // namespace
}  // namespace ww
