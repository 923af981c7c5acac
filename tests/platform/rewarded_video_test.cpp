/*
 * Steps a simulated rewarded-video network through time and checks which callbacks fire, and in
 * what order. A test sets the readiness, calls Load or Show, advances the clock with Update and
 * reads the recorded events. Load answers straight away, while a shown video opens on the next
 * Update and ends once its length has passed.
 */
#include "platform/rewarded_video.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ww {
namespace {

// A network with every callback writing its name into `events`.
class SimulatedNetworkTest : public ::testing::Test {
protected:
    SimulatedNetworkTest() {
        network.onLoaded = [this] { events.push_back("loaded"); };
        network.onFailedToLoad = [this] { events.push_back("failedToLoad"); };
        network.onOpened = [this] { events.push_back("opened"); };
        network.onEarnedReward = [this] { events.push_back("reward"); };
        network.onClosed = [this] { events.push_back("closed"); };
        network.onFailedToShow = [this] { events.push_back("failedToShow"); };
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) network.Update(1.0 / 60);
    }
    // Empties the list as it returns it, so each check covers just the events since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    SimulatedNetwork network{"Kestrel"};
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(SimulatedNetworkTest, LoadAnswersWithTheReadinessSetFromOutside) {
    EXPECT_EQ(network.Name(), "Kestrel");
    EXPECT_FALSE(network.IsReady());
    // No Update runs in this test, so Load has to call back before it returns.
    network.Load();
    EXPECT_EQ(Take(), Events{"failedToLoad"});
    network.SetReady(true);
    network.Load();
    EXPECT_TRUE(network.IsReady());
    EXPECT_EQ(Take(), Events{"loaded"});
}

TEST_F(SimulatedNetworkTest, AWatchedVideoOpensThenRewardsThenClosesAfterItsLength) {
    network.SetReady(true);
    network.Show();
    EXPECT_TRUE(Take().empty());  // nothing happens until the next frame
    Frames(1);
    EXPECT_EQ(Take(), Events{"opened"});
    Frames(29);  // 29/60 s: not yet the default half second
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(network.Showing());
    // The opening frame does not count towards the length: after it, 30 frames of 1/60 s make the
    // half second.
    Frames(1);
    EXPECT_EQ(Take(), (Events{"reward", "closed"}));
    EXPECT_FALSE(network.Showing());
    Frames(120);
    EXPECT_TRUE(Take().empty());  // one reward per show
    EXPECT_TRUE(network.IsReady());  // the readiness stays as set
}

TEST_F(SimulatedNetworkTest, VideoLengthIsSettable) {
    network.SetReady(true);
    network.SetVideoSeconds(2);
    network.Show();
    // A step of zero time is enough to open the video; after that 1.5 + 0.5 reaches the 2 seconds.
    network.Update(0);  // opens
    network.Update(1.5);
    EXPECT_EQ(Take(), Events{"opened"});
    network.Update(0.5);
    EXPECT_EQ(Take(), (Events{"reward", "closed"}));
}

TEST_F(SimulatedNetworkTest, ASkippedVideoClosesWithoutReward) {
    network.SetReady(true);
    network.SetSkip(true);
    network.Show();
    // One frame opens the video and 30 play it to its end.
    Frames(31);
    EXPECT_EQ(Take(), (Events{"opened", "closed"}));
}

TEST_F(SimulatedNetworkTest, ShowFailsWhenNotReadyWhenToldToAndWhilePlaying) {
    network.Show();
    Frames(60);
    EXPECT_EQ(Take(), Events{"failedToShow"});

    network.SetReady(true);
    network.SetFailNextShow();
    network.Show();
    Frames(60);
    EXPECT_EQ(Take(), Events{"failedToShow"});

    network.Show();  // the failure was for one show only
    Frames(1);
    network.Show();  // a second video cannot start over the first
    // These 30 frames finish the first video on time, so the refused show neither stopped it nor
    // restarted its clock.
    Frames(30);
    EXPECT_EQ(Take(), (Events{"opened", "failedToShow", "reward", "closed"}));
}

TEST_F(SimulatedNetworkTest, ACallbackThatUpdatesOrShowsAgainGetsOneRewardPerShow) {
    int rewards = 0;
    network.onEarnedReward = [&] {
        ++rewards;
        // One second is longer than the video, so if it still counted as playing here, this call
        // would pay out a second time.
        network.Update(1);  // re-entry from inside the callback
        // The condition ends the chain after two videos. Show is called before the first one has
        // reported its close, and the new video must survive that close.
        if (rewards == 1) network.Show();  // chain straight into the next video
    };
    network.SetReady(true);
    network.Show();
    Frames(200);
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(network.Showing());
}

TEST(SimulatedNetwork, EmptyCallbacksAreSkipped) {
    SimulatedNetwork network("Heron");
    // Load and Show run once before the network is ready and once after, with no callback set for
    // either outcome. The 40 frames are more than the 31 a video needs.
    network.Load();
    network.Show();
    network.SetReady(true);
    network.Load();
    network.Show();
    for (int i = 0; i < 40; ++i) network.Update(1.0 / 60);
    EXPECT_FALSE(network.Showing());
}

}  // namespace
}  // namespace ww
