/*
 * Drives a headless game through a Runner while a Monkey plays random events on it and checks the
 * game's invariants. Some tests let the monkey run by itself and compare the event script it
 * writes, or the record the game ends with. The others put the game into a known state with script
 * lines, plant one fault by hand, and compare the monkey's explanation word for word. A Watched
 * holds the set-up for those, and its game exists only after a "start" line has run.
 */
#include "app/sim/monkey.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "bonus/ad_system.h"
#include "core/game_manager.h"
#include "platform/file_io.h"
#include "platform/layer.h"
#include "platform/support/temp_folder.h"

namespace ww::sim {
namespace {

// A runner with a monkey watching it, driven line by line as the monkey would drive it.
struct Watched {
    // The order of these members matters: the runner is built from the folder and both streams,
    // and the monkey from the runner, so each must be declared after what it uses. Destruction
    // then runs the other way round.
    TempFolder data;
    std::ostringstream out, err;
    Runner runner{data.Path(), data.Path(), out, err};
    Monkey monkey{runner, 1, err};

    // A failed assertion here returns from Lines only; the calling test carries on and is reported
    // as failed.
    void Lines(const std::string& text) {
        ASSERT_EQ(runner.Run(ParseScript(text)), 0) << err.str();
    }
    // Dereferences the manager unchecked, and the scene can be without one, so call it only once
    // "start" has run.
    GameManager& Game() { return *runner.Scene().Manager(); }
};

TEST(Monkey, TheSameSeedPlaysTheSameEventsAndAnotherSeedOthers) {
    const auto play = [](std::uint64_t seed, std::string& script) {
        TempFolder data;
        const std::filesystem::path file = data / "events.wws";
        // The game saves into a subfolder, and the event script lies beside it, outside the game's
        // own data.
        std::filesystem::create_directories(data / "game");
        std::ostringstream out, err;
        Runner runner(data / "game", data.Path(), out, err);
        const int status = Monkey(runner, seed, err, file).Run(300);
        script = ReadWholeFile(file).value_or("");
        return status;
    };
    std::string first, again, other;
    EXPECT_EQ(play(7, first), 0);
    EXPECT_EQ(play(7, again), 0);
    EXPECT_EQ(play(8, other), 0);
    // A script that could not be read comes back as empty text, and two empty texts would pass the
    // equality below; the size rules that out.
    EXPECT_GT(first.size(), 2000u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(Monkey, ItsEventsReplayAsAScriptToTheSameRecord) {
    TempFolder data;
    const std::filesystem::path file = data / "events.wws";
    // Each run gets a folder of its own, so the replay does not start from the record the first
    // run saved.
    for (const char* folder : {"first", "second"})
        std::filesystem::create_directories(data / folder);
    std::ostringstream out, err;
    std::string played;
    {
        // This runner is destroyed at the end of the block, before the replay's runner is built,
        // so the two games never live at once. Its record is kept as text for the comparison.
        Runner runner(data / "first", data.Path(), out, err);
        ASSERT_EQ(Monkey(runner, 3, err, file).Run(200), 0) << err.str();
        played = runner.Record().dump();
    }
    Runner replay(data / "second", data.Path(), out, err);
    ASSERT_EQ(replay.Run(ParseScript(ReadWholeFile(file).value_or(""))), 0) << err.str();
    EXPECT_EQ(replay.Record().dump(), played);
}

// Each invariant, broken on purpose in a running game, is caught and explained.
TEST(Monkey, EachInvariantCatchesItsFault) {
    const struct {
        const char* name;
        std::function<void(Watched&)> breakIt;
        const char* says;
    } cases[] = {
        {"a slot record without its cat",
         [](Watched& w) {
             w.Lines("set slotDatas.0 {\"slotID\":0,\"isCat\":1,\"catID\":3,\"catGrade\":2}\n");
         },
         "slot 0: the record holds card 3 grade 2, the board no cat"},
        {"negative stars", [](Watched& w) { w.Lines("set star -5\n"); }, "star is negative: -5"},
        {"a panel on screen that does not pause the game",
         [](Watched& w) {
             // Made beside the stack rather than on it, so its opening pauses nothing.
             w.Game().home.panelLayer->Add<Panel>("StrayPanel", w.runner.GetEngine()).Show();
             w.Lines("frames 1\n");
         },
         "StrayPanel is on screen but off the panel stack, and the game runs on"},
        {"a reward paid twice for one video",
         [](Watched& w) {
             w.Lines("ads Kestrel ready\nads show gift\nframes 60\n");
             // The video has paid once by now and that must be accepted. The direct callback below
             // then pays a second time without a second video, which gives the 2 rewards for 1
             // video in the message.
             ASSERT_TRUE(w.monkey.CheckInvariants().empty()) << w.monkey.CheckInvariants();
             AdSystem::Instance->RewardCallBack();
         },
         "2 ad rewards paid for 1 paying videos (Kestrel 1 Marlin 0 Heron 0)"},
    };
    for (const auto& c : cases) {
        Watched w;
        w.Lines("start\nframes 30\n");
        // Without this check, a message caused by the start-up could be taken for the planted
        // fault.
        ASSERT_EQ(w.monkey.CheckInvariants(), "") << c.name;
        c.breakIt(w);
        EXPECT_EQ(w.monkey.CheckInvariants(), c.says) << c.name;
    }
}

TEST(Monkey, OneConfirmationTakesOnePriceAndGrantsOneItem) {
    Watched w;
    w.Lines("start\nset stage 5\nset diamond 500\nset star 0\nrestart\nframes 200\n"
            "tap shopBtn\nframes 30\ntap ShopPanel/tab2\nframes 30\n"
            "tap starPack0Panel/buyBtn\nframes 30\n");
    // Read while the panel is still open, before the confirming tap. The same copy goes into each
    // CheckPurchase below, so they all measure from the state before the purchase: with stars at 0
    // then, a total of 2 * stars is reported as granted.
    const Monkey::Purchase offer = w.monkey.PurchaseOnOffer();
    ASSERT_TRUE(offer.open);
    EXPECT_EQ(offer.itemID, "star");
    const int stars = offer.itemCnt, price = offer.price;

    w.Lines("tap BuyOkPanel/buyBtn\n");  // the real purchase passes
    EXPECT_EQ(w.Game().myInfo.star, stars);
    EXPECT_EQ(w.monkey.CheckPurchase(offer), "");

    w.Game().myInfo.star += stars;  // the item once more
    EXPECT_EQ(w.monkey.CheckPurchase(offer),
              "one confirmation of " + std::to_string(stars) + " star for " +
                  std::to_string(price) + " diamonds granted " + std::to_string(2 * stars));
    // The extra item is taken back first, so that only the price is wrong in the next check.
    w.Game().myInfo.star -= stars;
    w.Game().myInfo.diamond -= price;  // the price once more
    EXPECT_EQ(w.monkey.CheckPurchase(offer),
              "one confirmation of " + std::to_string(stars) + " star for " +
                  std::to_string(price) + " diamonds took " + std::to_string(2 * price));
}

TEST(Monkey, AFailureNamesTheSeedTheEventAndTheInvariant) {
    TempFolder data;
    std::ostringstream out, err;
    Runner runner(data.Path(), data.Path(), out, err);
    Monkey monkey(runner, 5, err);
    // A fault the game does not have, planted in every frame behind the monkey's own step.
    runner.afterFrame = [&runner, watch = runner.afterFrame] {
        // `watch` holds a copy of the earlier hook, made before the assignment replaced it.
        // Calling runner.afterFrame here instead would call this lambda again without end.
        watch();
        // Frames can run before the scene has a manager, hence the test for null.
        if (GameManager* game = runner.Scene().Manager()) game->myInfo.cash = -1;
    };
    EXPECT_EQ(monkey.Run(10), Monkey::kInvariantFailed);
    // rfind with position 0 can match only at the start, so 0 means the text begins with these
    // words.
    EXPECT_EQ(err.str().rfind("monkey: seed 5, event 1 of 10: ", 0), 0u) << err.str();
    EXPECT_NE(err.str().find("\n  cash is negative: -1\n"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace ww::sim
