/*
 * Asks a launched game for rewarded videos and checks which of three simulated networks shows one,
 * when the reward is paid and when the player is warned instead. A test launches with a sequence
 * and the letters of the networks that start ready, calls ShowAd with a reward, then reads the
 * show and load counts, `rewards` and the open panels. A new Launch starts the counts afresh, so
 * one test can hold several rounds. Frames have to run between a show and its payment, because a
 * video plays on the game's clock.
 */
#include "bonus/ad_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/support/ad_fixture.h"

namespace ww {
namespace {

// Test bodies are subclasses of this class, so protected inheritance is enough for them to reach
// the fixture's members.
class AdSystemTest : public ::testing::Test, protected AdFixture {};

using Shown = std::array<int, 3>;  // shows of Kestrel, Marlin, Heron

// Each order as the design lists it, by first letters.
const struct {
    AdSequence sequence;
    // The first letter is the network asked first. The length matters too: later tests pick the
    // one-letter rows to get a single network without a fallback.
    std::string order;
} kOrders[] = {
    {AdSequence::Kestrel, "K"},
    {AdSequence::Marlin, "M"},
    {AdSequence::Marlin_Heron, "MH"},
    {AdSequence::Marlin_Kestrel, "MK"},
    {AdSequence::Marlin_Heron_Kestrel, "MHK"},
    {AdSequence::Heron, "H"},
    {AdSequence::Heron_Marlin, "HM"},
    {AdSequence::Heron_Kestrel, "HK"},
    {AdSequence::Heron_Marlin_Kestrel, "HMK"},
};

// The comparisons become 1 or 0 in the order of Shown, so 'H' gives {0, 0, 1}.
Shown OnlyShown(char network) {
    return {network == 'K', network == 'M', network == 'H'};
}

TEST_F(AdSystemTest, EachSequenceAsksItsFirstNetworkAndFallsBackInOrder) {
    for (const auto& c : kOrders) {
        SCOPED_TRACE(c.order);
        // Every network ready: only the first of the order is asked.
        Launch(c.sequence, "KMH");
        ads().ShowAd(Reward());
        EXPECT_EQ(Shows(), OnlyShown(c.order.front()));
        EXPECT_FALSE(Warned());
        // Only the last ready: the ones before it are passed over, the last shows.
        Launch(c.sequence, c.order.substr(c.order.size() - 1));
        // For "MHK" only K is ready here, so the request has to pass both M and H. For a
        // one-letter order the last network is also the first.
        ads().ShowAd(Reward());
        EXPECT_EQ(Shows(), OnlyShown(c.order.back()));
        EXPECT_FALSE(Warned());
        // Only networks outside the order ready: none of them is asked; the player is told.
        std::string others;
        // "MH" leaves "K" here. An order of three leaves nothing, so those rows check the warning
        // with no network ready at all.
        for (char network : std::string("KMH"))
            if (c.order.find(network) == std::string::npos) others += network;
        Launch(c.sequence, others);
        ads().ShowAd(Reward());
        EXPECT_EQ(Shows(), (Shown{0, 0, 0}));
        EXPECT_TRUE(Warned());
    }
}

TEST_F(AdSystemTest, AnUnloadedMarlinStartsAFreshLoadAndHeronShowsInstead) {
    Launch(AdSequence::Marlin_Heron_Kestrel, "HK");
    ads().ShowAd(Reward());
    // Marlin's one load comes from being passed over while empty. The request ends at Heron, so
    // Kestrel behind it is not touched.
    EXPECT_EQ(Net("Marlin").loads, 1);
    EXPECT_EQ(Shows(), (Shown{0, 0, 1}));
    EXPECT_EQ(Net("Kestrel").loads, 0);
    EXPECT_FALSE(Warned());

    Launch(AdSequence::Marlin_Heron_Kestrel, "MHK");
    ads().ShowAd(Reward());
    EXPECT_EQ(Shows(), (Shown{0, 1, 0}));
    EXPECT_EQ(Net("Heron").loads, 0) << "Heron is not asked at all";
}

TEST_F(AdSystemTest, WithNoVideoAnywhereThePlayerGetsOneWarningAndNoReward) {
    Launch(AdSequence::Heron_Marlin_Kestrel, "");
    // The scale must differ from 1 beforehand, or the check below could not show that the failed
    // request reset it.
    engine.clock.SetTimeScale(3);
    ads().ShowAd(Reward());
    EXPECT_TRUE(Warned());
    EXPECT_EQ(game->panels.Open(), std::vector<Panel*>{game->home.warningPanel});
    EXPECT_FLOAT_EQ(engine.clock.TimeScale(), 1) << "the debug speed-up ends";
    // The networks that could not show go on loading, for the next request.
    EXPECT_EQ(Net("Heron").loads, 1);
    EXPECT_EQ(Net("Marlin").loads, 1);
    // Ten seconds at 60 frames a second: a request that failed is not kept and served or paid
    // later.
    Frames(600);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(game->panels.Open(), std::vector<Panel*>{game->home.warningPanel});
}

TEST_F(AdSystemTest, AfterAFailedRequestTheFreshLoadsLetTheNextOneShow) {
    Launch(AdSequence::Marlin_Heron, "");
    Net("Marlin").SetReady(true);
    Net("Heron").SetReady(true);
    ads().ShowAd(Reward());  // Marlin reports ready at once; Heron needs its fresh load
    EXPECT_EQ(Shows(), (Shown{0, 1, 0}));
    Launch(AdSequence::Heron, "");
    // Being ready is not enough for Heron after an empty launch. The first request finds nothing
    // loaded, warns and starts a load, and that load lets the second request show.
    Net("Heron").SetReady(true);
    ads().ShowAd(Reward());
    EXPECT_TRUE(Warned());
    // Closed by hand, so that the last check can only see a warning raised by the second request.
    game->home.warningPanel->Hide();
    ads().ShowAd(Reward());
    EXPECT_EQ(Shows(), (Shown{0, 0, 1}));
    EXPECT_FALSE(Warned());
}

TEST_F(AdSystemTest, AnOrderOutsideTheTableAsksNoNetworkAndWarnsOfNothing) {
    // No listed order has these values. With every network ready the request still ends without a
    // show, a load, a panel or a reward, unlike a known order with nothing ready, which warns.
    for (int value : {9, -1, 1000}) {
        SCOPED_TRACE(value);
        Launch(static_cast<AdSequence>(value), "KMH");
        ads().ShowAd(Reward());
        Frames(120);
        EXPECT_EQ(Shows(), (Shown{0, 0, 0}));
        EXPECT_EQ(Net("Marlin").loads + Net("Heron").loads + Net("Kestrel").loads, 0);
        EXPECT_TRUE(game->panels.Empty());
        EXPECT_EQ(rewards, 0);
    }
}

TEST_F(AdSystemTest, EachNetworkPaysOnceAtItsOwnMoment) {
    // Frames after the close at which the reward is paid; -1 never.
    const struct {
        AdSequence sequence;
        const char* ready;
        bool skip;
        int paidAfterClose;
    } cases[] = {
        {AdSequence::Kestrel, "K", false, 0},
        {AdSequence::Kestrel, "K", true, 0},  // a skipped Kestrel video pays too
        {AdSequence::Marlin, "M", false, 6},  // 0.1 s after the earned event, not at close
        {AdSequence::Marlin, "M", true, -1},
        {AdSequence::Heron, "H", false, 0},   // at close
        {AdSequence::Heron, "H", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ready) + (c.skip ? " skipped" : " watched"));
        Launch(c.sequence, c.ready);
        // Each row uses a one-network sequence, so the name of the sequence is also the name of
        // the network to set up.
        Net(AdSystem::NameOf(c.sequence)).SetSkip(c.skip);
        ads().ShowAd(Reward());
        Frames(1);
        EXPECT_EQ(rewards, 0) << "nothing while the video plays";
        FramesUntilClosed();
        // Starts at 0 if the reward came with the close, otherwise at -1, and the loop then steps
        // up to 12 frames until it arrives. For a watched Marlin video 0.1 s is 6 frames, so it
        // stops at 6; a skipped one leaves -1.
        int paidAt = rewards ? 0 : -1;
        for (int frame = 1; frame <= 12 && paidAt < 0; ++frame) {
            Frames(1);
            if (rewards) paidAt = frame;
        }
        EXPECT_EQ(paidAt, c.paidAfterClose);
        // The long wait would expose a second payment, which would make the count 2, or a late one
        // for the row that expects none.
        Frames(600);
        EXPECT_EQ(rewards, c.paidAfterClose < 0 ? 0 : 1);
        EXPECT_FALSE(Warned());
    }
}

TEST_F(AdSystemTest, AShowThatFailsAfterAskingPaysNothingAndWarnsOfNothing) {
    for (const auto& c : kOrders) {
        // Only one-letter orders fit, since NameOf has to name the network whose show is made to
        // fail.
        if (c.order.size() != 1) continue;
        SCOPED_TRACE(c.order);
        Launch(c.sequence, c.order);
        Net(AdSystem::NameOf(c.sequence)).SetFailNextShow();
        ads().ShowAd(Reward());
        Frames(120);
        // The failed attempt still counts as a show, so the network reads 1 although nothing is
        // paid.
        EXPECT_EQ(Shows(), OnlyShown(c.order.front()));
        EXPECT_EQ(rewards, 0);
        EXPECT_TRUE(game->panels.Empty());
    }
}

TEST_F(AdSystemTest, HeronStartsLoadingAFreshVideoAsItCloses) {
    // Whether Heron has a video at the moment of closing decides both flags: with one, isLoaded
    // ends true and didClose false; without one, the reverse.
    const struct {
        bool readyAtClose;
        bool isLoaded;
        bool didClose;
    } cases[] = {{true, true, false}, {false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readyAtClose);
        Launch(AdSequence::Heron, "H");
        ads().ShowAd(Reward());
        // The show uses up the loaded video, so a true isLoaded after the close must come from the
        // fresh load.
        EXPECT_FALSE(ads().isLoaded);
        Frames(5);
        Net("Heron").SetReady(c.readyAtClose);
        FramesUntilClosed();
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(Net("Heron").loads, 1);
        EXPECT_EQ(ads().isLoaded, c.isLoaded);
        EXPECT_EQ(ads().didClose, c.didClose);
    }
}

TEST_F(AdSystemTest, MarlinLoadsItsNextVideoAsItCloses) {
    Launch(AdSequence::Marlin, "M");
    ads().ShowAd(Reward());
    FramesUntilClosed();
    // A network launched ready has no load counted yet, so this 1 is the reload alone.
    EXPECT_EQ(Net("Marlin").loads, 1);
    EXPECT_EQ(Net("Kestrel").loads, 0);
}

TEST_F(AdSystemTest, TheRewardOfAVideoStillOpenGoesToTheLatestRequest) {
    Launch(AdSequence::Marlin, "M");
    int first = 0, second = 0;
    ads().ShowAd([&first] { ++first; });
    Frames(10);
    ads().ShowAd([&second] { ++second; });  // Marlin is busy: its show fails quietly
    EXPECT_FALSE(Warned());
    FramesUntilClosed();
    Frames(60);
    // The second request replaces the reward although its own show fails, so the video opened for
    // the first request pays the second and the first gets nothing.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdSystemTest, ARewardMayAskForTheNextVideo) {
    Launch(AdSequence::Kestrel, "K");
    int paid = 0;
    // The first reward adds 1 and asks again from inside its own payment; the second adds 10. So 1
    // means only the first was paid and 11 means each was paid once, while a first reward paid
    // twice would give another sum.
    ads().ShowAd([this, &paid] {
        if (++paid == 1) ads().ShowAd([&paid] { paid += 10; });
    });
    Frames(31);  // the first video's half second
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Net("Kestrel").shows, 2);
    EXPECT_TRUE(Net("Kestrel").Showing());
    FramesUntilClosed();
    EXPECT_EQ(paid, 11);
}

TEST_F(AdSystemTest, AClosingVideoSetsTheTimeScaleBackToOne) {
    for (const auto& c : kOrders) {
        if (c.order.size() != 1) continue;
        SCOPED_TRACE(c.order);
        Launch(c.sequence, c.order);
        ads().ShowAd(Reward());
        Frames(3);
        // Raised only once the video is open, so the return to 1 has to come from the close and
        // not from the request.
        engine.clock.SetTimeScale(3);
        FramesUntilClosed();
        EXPECT_FLOAT_EQ(engine.clock.TimeScale(), 1);
    }
}

TEST_F(AdSystemTest, LiveChoosesTheMarlinAdUnit) {
    Launch(AdSequence::Marlin, "M", true);
    EXPECT_EQ(ads().marlinID, "m-live");
    EXPECT_TRUE(ads().Live);
    Launch(AdSequence::Marlin, "M", false);
    EXPECT_EQ(ads().marlinID, "m-test");
}

TEST_F(AdSystemTest, ANetworkWithoutItsIdNeverShows) {
    // The stream is a temporary that closes at the end of this statement, so the whole file is
    // written before Restart launches the game again.
    std::ofstream(assets / "config" / "ads.json")
        << R"({"kestrelGameId": "", "marlinTestUnitId": "", "heronPlacementId": "",)"
        << R"( "adSequence": "Heron_Marlin_Kestrel"})";
    // All three are made ready, so a missing video cannot be the reason that nothing shows.
    Net("Kestrel").SetReady(true);
    Net("Marlin").SetReady(true);
    Net("Heron").SetReady(true);
    Restart();
    ads().ShowAd(Reward());
    EXPECT_EQ(Shows(), (Shown{0, 0, 0}));
    EXPECT_TRUE(Warned());
}

TEST_F(AdSystemTest, TheGameKeepsOneServiceAndAClosedGameLeavesItsVideoUnpaid) {
    Launch(AdSequence::Heron, "H");
    EXPECT_EQ(AdSystem::Instance, &ads());
    ads().ShowAd(Reward());
    Frames(5);
    // Quitting in mid-video tests the end of the game rather than the end of the video. Instance
    // goes back to null here and is set again by the next Open.
    scene.Quit();
    EXPECT_EQ(AdSystem::Instance, nullptr);
    Frames(60);
    EXPECT_FALSE(Net("Heron").Showing());
    EXPECT_EQ(rewards, 0);
    scene.Open();
    EXPECT_NE(AdSystem::Instance, nullptr);
}

}  // namespace
}  // namespace ww
