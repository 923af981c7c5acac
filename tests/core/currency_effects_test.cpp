/*
 * Checks when money is added to the record and what the player sees meanwhile. Cash is held back
 * until its floating text has risen, whereas stars and diamonds are credited at once and their
 * icons are for show. Cash still on its way must survive a pause, a lost focus or a quit, and be
 * paid once. Time is counted in frames of 1/60 s, so the frame counts in a test add up: a check
 * made a few frames earlier or later sees another phase of the effect.
 */
#include "core/currency_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/save_file.h"
#include "platform/button.h"
#include "platform/file_io.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/object_pool_manager.h"
#include "ui/support/game_fixture.h"

namespace ww {
namespace {

class CurrencyEffectsTest : public ::testing::Test, protected GameFixture {
protected:
    // The floating cash texts now rising.
    std::vector<const Label*> FloatingCashTexts() const {
        std::vector<const Label*> texts;
        // Texts back in the pool stay hidden among the children, hence the check on Shown. The
        // name picks out the labels, which the cast relies on.
        for (const auto& child : game->currency.currencyEffects->Children())
            if (child->Name() == "plusCashText" && child->Shown())
                texts.push_back(static_cast<const Label*>(child.get()));
        return texts;
    }
    // Formats with the game's own symbols, so expected texts follow its number format.
    std::string Money(int value) const { return AddNumberSymbol(value, game->numberSymbol); }
    // Runs frames until `done` holds, at most `limit`; the number of frames run.
    int FramesUntil(const std::function<bool()>& done, int limit) {
        // The condition is tested before each frame, so 0 means it held already. A result equal to
        // the limit can mean it never came true, so callers compare with a smaller number.
        int frames = 0;
        while (!done() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    static bool AllHidden(const std::vector<Image*>& icons) {
        for (const Image* icon : icons)
            if (icon->Shown()) return false;
        return true;
    }
    Vec3 AboveShopButton(float y) const {
        const Node& place = *game->currency.shopValueText->Parent();
        // The value texts are compared by localPosition, so the button's world position is first
        // brought into the frame of their parent; y is then added in that frame.
        return place.WorldToLocal(game->home.shopBtn->WorldPosition()) + Vec3{0, y, 0};
    }
    // Exact comparison is meant here: the offsets come from whole-number draws, so a fraction
    // shows that something else moved the icon.
    static bool Whole(float value) { return value == std::round(value); }
};

TEST_F(CurrencyEffectsTest, CashIsPaidOnceTheFloatingTextHasRisenAndTheCounterSwelled) {
    game->myInfo.cash = 1000;
    game->CashTextProc(2500);
    ASSERT_EQ(FloatingCashTexts().size(), 1u);
    const Label& text = *FloatingCashTexts()[0];
    EXPECT_EQ(text.text, Money(2500));
    // Taken before a frame has run, as the base for the rise of 50.
    const float rest = text.localPosition.y;

    Frames(9);  // 0.15 s: risen, and the counter starts to swell
    EXPECT_FLOAT_EQ(text.localPosition.y, rest + 50);
    EXPECT_EQ(game->myInfo.cash, 1000);
    // Frame 14, about 0.23 s: the counter is swollen but the cash is not yet paid.
    Frames(5);
    EXPECT_GT(game->home.cashText->localScale.x, 1.05f);
    EXPECT_EQ(game->myInfo.cash, 1000);
    Frames(1);  // 0.25 s
    EXPECT_EQ(game->myInfo.cash, 3500);
    EXPECT_EQ(game->home.cashText->text, Money(3500));
    EXPECT_TRUE(FloatingCashTexts().empty());
    // The text must go back to the pool with the payment, or later amounts would run out of texts.
    EXPECT_EQ(engine.pools.InUse(kCashTextTemplate), 0);
    Frames(6);
    EXPECT_FLOAT_EQ(game->home.cashText->localScale.x, 1);
}

// The floating amount never covers the counter's digits, and the counter's swell, even for
// the widest amount, stays inside the bar behind it.
TEST_F(CurrencyEffectsTest, FloatingCashRisesClearOfTheCounterWhoseSwellStaysInItsBar) {
    game->CashTextProc(123456789);
    ASSERT_EQ(FloatingCashTexts().size(), 1u);
    const Label& text = *FloatingCashTexts()[0];
    const Node& counter = *game->home.cashText;
    const Node& back = *counter.Parent()->Find("cashTextBack");
    // Left, bottom, right and top of a node, taking its position as its centre. The scale is
    // passed in, so a size reached earlier can still be measured.
    const auto box = [](const Node& node, float scale) {
        const Vec3 at = node.WorldPosition();
        const Vec2 half = node.size * (scale / 2);
        return std::array<float, 4>{at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
    };
    float highestTop = -1e9f, widestSwell = 0;
    // 15 frames are the life of a floating text. Both peaks are sampled before each frame, which
    // covers the starting position too.
    for (int frame = 0; frame < 15 && !FloatingCashTexts().empty(); ++frame) {
        highestTop = std::max(highestTop, box(text, 1)[3]);
        widestSwell = std::max(widestSwell, counter.localScale.x);
        Frames(1);
    }
    // The label's box is taller than its glyphs; its top stays under the counter's box.
    EXPECT_LE(highestTop, box(counter, 1)[1] + 1);
    // Without a swell the bar check below would pass on the counter's resting size and prove
    // nothing.
    ASSERT_GT(widestSwell, 1.0f);
    const auto swollen = box(counter, widestSwell);
    const auto bar = box(back, 1);
    EXPECT_GE(swollen[0], bar[0]);
    EXPECT_LE(swollen[2], bar[2]);
}

TEST_F(CurrencyEffectsTest, WithEveryFloatingTextBusyCashIsPaidAtOnceNotLost) {
    game->myInfo.cash = 0;
    // Takes the whole pool with amounts of 1, none of them paid yet.
    for (int i = 0; i < kCashTextPool.max; ++i) game->CashTextProc(1);
    ASSERT_EQ(engine.pools.InUse(kCashTextTemplate), kCashTextPool.max);
    EXPECT_EQ(game->myInfo.cash, 0);

    game->CashTextProc(500);
    // With no text left to carry it, the 500 skips the wait, while the floating ones are still
    // unpaid.
    EXPECT_EQ(game->myInfo.cash, 500);
    EXPECT_EQ(game->home.cashText->text, Money(500));
    // 0.25 s later the floating texts land and add 1 apiece.
    Frames(15);
    EXPECT_EQ(game->myInfo.cash, 500 + kCashTextPool.max);

    // The texts are free again, and the next amount floats as before.
    game->CashTextProc(7);
    EXPECT_EQ(game->myInfo.cash, 500 + kCashTextPool.max);
    EXPECT_EQ(FloatingCashTexts().size(), 1u);
}

TEST_F(CurrencyEffectsTest, BurstsPayStarsAndDiamondsAtOnceAndCashAfterItsFloatingText) {
    const struct {
        int id;
        int kind;  // what is paid: 0 cash, 1 stars, 2 diamonds
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The record carries over from case to case, so the checks work on differences from this
        // copy.
        const MyInfo before = game->myInfo;
        // Asking for the count also resets it; this drops plays left over from the case before.
        Played("ShopValue");
        game->FlyProc(300, c.id, {540, 900, 0});
        EXPECT_EQ(game->myInfo.star - before.star, c.kind == 1 ? 300 : 0);
        EXPECT_EQ(game->myInfo.diamond - before.diamond, c.kind == 2 ? 300 : 0);
        EXPECT_EQ(game->myInfo.cash, before.cash);
        EXPECT_EQ(Played("ShopValue"), c.kind == 0 ? 0 : 1);
        for (const Image* icon : game->currency.flyObjs) {
            EXPECT_TRUE(icon->Shown());
            // The kind doubles as the index of the icon's picture, so ids 2 and 5 both show the
            // diamond.
            EXPECT_EQ(icon->picture, game->currency.moneySprites[c.kind]);
        }

        // 0.4 s out, then home in 0.4 to 1.3 s: none before 0.8 s, all by 1.7 s.
        Frames(47);
        for (const Image* icon : game->currency.flyObjs) EXPECT_TRUE(icon->Shown());
        // 47 + 56 = 103 frames, one more than the 102 that make 1.7 s.
        EXPECT_LE(FramesUntil([&] { return AllHidden(game->currency.flyObjs); }, 200), 56);
        // Cash flies to the cash counter; stars and diamonds go to the shop button.
        const Node& target = c.kind == 0 ? *game->currency.cashPos : *game->home.shopBtn;
        EXPECT_FLOAT_EQ(target.localScale.x, 1.3f);
        if (c.kind == 0) {
            // The icons landing do not pay the cash. They start a floating text, which pays 15
            // frames later.
            EXPECT_EQ(game->myInfo.cash, before.cash);
            EXPECT_EQ(FloatingCashTexts().size(), 1u);
            Frames(15);
            EXPECT_EQ(game->myInfo.cash, before.cash + 300);
        } else {
            EXPECT_EQ(game->currency.shopValueIcon->picture, game->currency.moneySprites[c.kind]);
            EXPECT_TRUE(game->currency.shopValueText->Shown());
            EXPECT_EQ(game->currency.shopValueText->text, "+" + Money(300));
            // The amount starts 50 above the shop button and sinks onto it over half a second,
            // then hides.
            EXPECT_EQ(game->currency.shopValueText->localPosition, AboveShopButton(50));
            Frames(30);
            EXPECT_FALSE(game->currency.shopValueText->Shown());
            EXPECT_EQ(game->currency.shopValueText->localPosition, AboveShopButton(0));
        }
        Frames(15);
        EXPECT_FLOAT_EQ(target.localScale.x, 1);
    }
}

TEST_F(CurrencyEffectsTest, EveryMomentTheGameMayEndPaysTheCashStillFlyingOnce) {
    // Reads the cash from the file on disk, since the record in memory would not show whether it
    // was saved. A missing or unreadable file gives a default record's cash, which fails the
    // comparison instead of stopping the test.
    const auto saved = [this] {
        const auto text = ReadWholeFile(data.Path() / kSaveFileName);
        return DecodeSaveText(text.value_or("")).record.value_or(MyInfo{}).cash;
    };
    const struct {
        const char* moment;
        std::function<void()> happen;
    } moments[] = {
        {"pause", [this] { scene.Pause(true); }},
        {"focus lost", [this] { scene.Focus(false); }},
        {"quit", [this] { scene.Quit(); }},
    };
    // Quit has to stay last: it closes the scene, and the other moments need a game that runs on.
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        game->myInfo.cash = 1000;
        game->FlyProc(700, 0, {540, 900, 0});  // a gift's burst, under way for over a second
        game->CashTextProc(40);                // and a kill's floating amount
        // After 0.1 s neither the text, due at 0.25 s, nor the burst has landed, so both sums are
        // still outstanding.
        Frames(6);
        m.happen();
        // 1000 + 700 + 40 = 1740, both sums saved before their effects end.
        EXPECT_EQ(saved(), 1740);
        if (!scene.IsOpen()) continue;
        // 200 frames are over 3 s, longer than a burst of 1.7 s and its floating text of 0.25 s.
        Frames(200);  // the effects play out and pay nothing more
        EXPECT_EQ(game->myInfo.cash, 1740);
        EXPECT_EQ(game->home.cashText->text, Money(1740));
    }
}

TEST_F(CurrencyEffectsTest, BurstIconsScatterAndSpinByWholeDrawsOfTheGameRandom) {
    const Vec3 start{540, 900, 0};
    std::vector<Vec3> firstScatter;
    // Seed 7 comes twice with 8 between: the third burst must repeat the first, the second must
    // differ.
    for (const std::uint64_t seed : {7u, 8u, 7u}) {
        engine.random.Seed(seed);
        std::vector<float> turns;
        // Icons keep their rotation from one burst to the next, so the spin is measured from where
        // each one stood.
        for (const Image* icon : game->currency.flyObjs) turns.push_back(icon->localRotationDeg);
        game->FlyProc(1, 1, start);
        Frames(24);  // the scatter ends
        std::vector<Vec3> scatter;
        for (const Image* icon : game->currency.flyObjs) {
            const Vec3 offset = icon->localPosition - start;
            EXPECT_TRUE(Whole(offset.x) && Whole(offset.y)) << offset.x << ", " << offset.y;
            EXPECT_GE(offset.x, -300);
            // The draw leaves out its upper end: offsets run from -300 to 299, and the turns below
            // from -400 to 399.
            EXPECT_LE(offset.x, 299);
            EXPECT_GE(offset.y, -300);
            EXPECT_LE(offset.y, 299);
            scatter.push_back(offset);
        }
        // 24 + 66 = 90 frames, which is 1.5 s.
        Frames(66);  // the spin ends at 1.5 s
        for (size_t i = 0; i < turns.size(); ++i) {
            const float turn = game->currency.flyObjs[i]->localRotationDeg - turns[i];
            EXPECT_TRUE(Whole(turn)) << turn;
            EXPECT_GE(turn, -400);
            EXPECT_LE(turn, 399);
        }
        // Lets the burst finish, at 2.5 s in all, before the next seed sends the same icons out
        // again.
        Frames(60);
        if (firstScatter.empty()) firstScatter = scatter;
        else if (seed == 7u) EXPECT_EQ(scatter, firstScatter) << "a seed repeats its burst";
        else EXPECT_NE(scatter, firstScatter);
    }
}

TEST_F(CurrencyEffectsTest, TwoBurstsAtOnceShareTheIconsAndBothPay) {
    game->myInfo.cash = 0;
    game->FlyProc(100, 0, {300, 800, 0});
    Frames(3);
    // The first burst is 0.05 s old, so this one takes over icons still in flight. The first sum
    // must not be lost with them: 100 + 200 = 300.
    game->FlyProc(200, 0, {700, 800, 0});
    Frames(150);
    EXPECT_EQ(game->myInfo.cash, 300);
}

TEST_F(CurrencyEffectsTest, StarsAreAddedAtOnceAndFlyFromTheirRestToTheShopButton) {
    game->myInfo.star = 40;
    Played("ShopValue");
    game->StarProc(120);
    EXPECT_EQ(game->myInfo.star, 160);
    EXPECT_EQ(game->home.starText->text, Money(160));
    EXPECT_EQ(Played("ShopValue"), 1);

    Frames(24);  // 0.4 s: scattered right and down
    for (const Image* star : game->currency.starObjs) {
        EXPECT_TRUE(star->Shown());
        // A star rests at its parent's origin, so its local position is already the offset from
        // rest.
        const Vec3 offset = star->localPosition;
        EXPECT_TRUE(Whole(offset.x) && Whole(offset.y)) << offset.x << ", " << offset.y;
        EXPECT_GE(offset.x, 0);
        EXPECT_LE(offset.x, 499);
        EXPECT_GE(offset.y, -400);
        EXPECT_LE(offset.y, 0);
    }
    // Home in 0.7 to 1.2 s: none before 1.1 s, all by 1.6 s.
    Frames(41);
    for (const Image* star : game->currency.starObjs) EXPECT_TRUE(star->Shown());
    // 65 + 32 = 97 frames, one past the 96 that make 1.6 s.
    EXPECT_LE(FramesUntil([&] { return AllHidden(game->currency.starObjs); }, 200), 32);
    for (const Image* star : game->currency.starObjs) EXPECT_EQ(star->localPosition, Vec3{});
    EXPECT_FLOAT_EQ(game->home.shopBtn->localScale.x, 1.3f);
    EXPECT_TRUE(game->currency.starValueText->Shown());
    EXPECT_EQ(game->currency.starValueText->text, "+" + Money(120));
    EXPECT_EQ(game->currency.starValueText->localPosition, AboveShopButton(50));
    Frames(30);
    EXPECT_FALSE(game->currency.starValueText->Shown());
    EXPECT_EQ(game->currency.starValueText->localPosition, AboveShopButton(0));
    // The landing is for show: the 120 stars were added at the start and must not be added again.
    EXPECT_EQ(game->myInfo.star, 160);
}

TEST_F(CurrencyEffectsTest, HeadlinePopsWaitsAndFadesInTheTextOfItsLanguage) {
    const struct {
        Language language;
        bool first;  // bigText, else bigText2
    } cases[] = {{Language::English, true}, {Language::Korean, true},
                 {Language::French, false}, {Language::Vietnamese, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // The language loaded here decides which of the two labels BigTextProc uses; the other has
        // to stay hidden.
        TextManager::Instance->LoadText(static_cast<int>(c.language));
        Label& used = c.first ? *game->currency.bigText : *game->currency.bigText2;
        const Label& other = c.first ? *game->currency.bigText2 : *game->currency.bigText;
        game->BigTextProc("Stage 12");
        EXPECT_TRUE(used.Shown());
        EXPECT_FALSE(other.Shown());
        EXPECT_EQ(used.text, "Stage 12");
        EXPECT_FLOAT_EQ(used.localScale.x, 0.2f);
        Frames(12);  // popped
        EXPECT_FLOAT_EQ(used.localScale.x, 1);
        Frames(60);  // held for a second
        EXPECT_FLOAT_EQ(used.color.a, 1);
        // Half a second into the fade, at frame 102 of the effect, the text is partly transparent.
        Frames(30);
        EXPECT_GT(used.color.a, 0);
        EXPECT_LT(used.color.a, 1);
        // 12 + 60 + 30 + 29 = 131 frames. The fade ends at 132, so the headline is still there,
        // and two frames later it is gone.
        Frames(29);
        EXPECT_TRUE(used.Shown());
        Frames(2);
        EXPECT_FALSE(used.Shown());
        // The fade lowers alpha, so the colour must be back to opaque white for the next headline
        // to be seen.
        EXPECT_EQ(used.color, Color::White());
    }
}

// A headline over the board is not cut by the badges and merge numbers of the cats under it.
TEST_F(CurrencyEffectsTest, HeadlinesDrawOverTheCatsGradeBadgesAndMergeNumbers) {
    ObjectPoolManager& pools = *ObjectPoolManager::Instance;
    // Taken straight from the pools, so no cats have to be put on the board.
    const Node* badge = pools.AddGradeText();
    const Node* mergeNumber = pools.AddUnionText();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(mergeNumber, nullptr);
    game->BigTextProc("Stage 12");
    const std::vector<const Node*> order = engine.scene.DrawOrder();
    // A later place in the order is drawn on top. A node that is not drawn gets the size of the
    // list, which would pass for topmost; the checks against that size rule it out.
    const auto place = [&order](const Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    const Node* ribbon = game->currency.bigText->Parent()->Find("bigTextRibbon");
    ASSERT_LT(place(ribbon), static_cast<std::ptrdiff_t>(order.size()));
    for (const Node* under : {badge, mergeNumber}) {
        ASSERT_LT(place(under), static_cast<std::ptrdiff_t>(order.size()));
        EXPECT_GT(place(ribbon), place(under));
    }
    // The words must also lie over their own ribbon, or it would cover them.
    EXPECT_GT(place(game->currency.bigText), place(ribbon));
}

}  // namespace
}  // namespace ww
