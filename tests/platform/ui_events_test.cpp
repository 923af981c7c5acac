/*
 * Plays touches, wheel steps and typing into a scene of real widgets and checks which control
 * reacts. A test places widgets on the canvas, queues raw input and runs frames; the dispatcher
 * then finds the node under the touch and calls its handler. The strip tests extend the same
 * fixture with a scrolling list that holds one card. Positions are canvas units with y growing
 * upwards, and a widget's position is its centre.
 */
#include "platform/ui_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "platform/scroll_strip.h"
#include "platform/slider.h"

namespace ww {
namespace {

class UiEventsTest : public ::testing::Test {
protected:
    // BeginFrame has to come first, so that Dispatch works on the input the test queued since the
    // previous frame.
    void Frame() {
        input.BeginFrame();
        events.Dispatch(scene, input);
    }
    // Press and release are both queued before the first frame, like a tap shorter than a frame.
    // Two frames follow, so the result does not depend on whether both ends are handled in the
    // same one.
    void Tap(Vec2 point) {
        input.TouchDown(point);
        input.TouchUp(point);
        Frame();
        Frame();
    }
    // Down at `from`, one frame per point of `path`, up at its last point.
    void Drag(Vec2 from, const std::vector<Vec2>& path) {
        // The press gets a frame of its own, so a control reacts to it before the first move; the
        // slider test expects a value from the press alone.
        input.TouchDown(from);
        Frame();
        for (Vec2 point : path) {
            input.TouchMove(point);
            Frame();
        }
        // `path` must hold at least one point, because its last one is read here. Lifting at that
        // point adds no further movement.
        input.TouchUp(path.back());
        Frame();
    }
    template <class W = Button>
    W& Add(Node& parent, const char* name, Vec2 position, Vec2 size) {
        // `position` is relative to the parent's centre, not to the canvas, which matters for
        // children of buttons and of strip content.
        W& widget = parent.Add<W>(name);
        widget.localPosition = {position.x, position.y, 0};
        widget.size = size;
        return widget;
    }
    Button& AddCounted(Node& parent, const char* name, Vec2 position, int& clicks) {
        Button& button = Add(parent, name, position, {100, 100});
        // The handler keeps a reference to the caller's counter, so the counter must live as long
        // as taps can reach the button.
        button.onClick = [&clicks] { ++clicks; };
        return button;
    }

    // Declared before `events` and therefore destroyed after it: the dispatcher hands out pointers
    // to nodes of this scene, such as the focused field.
    Scene scene;
    Input input;
    UiEvents events;
};

TEST_F(UiEventsTest, ButtonClicksWhenTheTouchEndsOverTheSameButton) {
    int a = 0, b = 0;
    AddCounted(scene.Canvas(), "a", {200, 200}, a);
    AddCounted(scene.Canvas(), "b", {600, 200}, b);
    struct Case {
        Vec2 press;
        std::vector<Vec2> path;
        int a;
        int b;
    };
    // Each button reaches 50 units from its centre, so "a" covers 150..250 both ways and a release
    // at (220, 230) is still on it. A touch that starts on one button and ends on the other clicks
    // neither.
    const Case cases[] = {
        {{200, 200}, {{220, 230}}, 1, 0},
        {{200, 200}, {{200, 600}}, 0, 0},
        {{200, 200}, {{600, 200}}, 0, 0},
        {{200, 600}, {{200, 200}}, 0, 0},
        {{200, 200}, {{200, 600}, {210, 190}}, 1, 0},  // slid off and back: still a click
    };
    for (const Case& c : cases) {
        // The same two buttons serve all cases, so the counts start again from zero each time.
        a = b = 0;
        Drag(c.press, c.path);
        EXPECT_EQ(a, c.a) << c.press.x << "," << c.press.y << " -> " << c.path.back().x;
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(UiEventsTest, ControlsThatCannotBeUsedStillCatchTheTouch) {
    int under = 0, disabled = 0, hidden = 0;
    AddCounted(scene.Canvas(), "under", {200, 200}, under);
    // Added second at the same place, so it lies on top. The touch stops at it, and the working
    // button beneath must not click either.
    AddCounted(scene.Canvas(), "disabled", {200, 200}, disabled).interactable = false;
    input.TouchDown({200, 200});
    Frame();
    EXPECT_TRUE(events.PointerOverUi());
    input.TouchUp({200, 200});
    Frame();
    EXPECT_TRUE(events.PointerOverUi());  // through the touch's last frame
    Frame();
    EXPECT_FALSE(events.PointerOverUi());
    EXPECT_EQ(under + disabled, 0);

    // Hidden between press and release: no click.
    Button& vanishing = AddCounted(scene.Canvas(), "vanishing", {600, 200}, hidden);
    input.TouchDown({600, 200});
    Frame();
    vanishing.SetShown(false);
    input.TouchUp({600, 200});
    Frame();
    EXPECT_EQ(hidden, 0);

    Tap({50, 1000});  // nothing there: the world's touch
    EXPECT_FALSE(events.PointerOverUi());
}

TEST_F(UiEventsTest, TouchesOnAButtonsChildrenClickTheButton) {
    int clicks = 0;
    Button& button = AddCounted(scene.Canvas(), "shop", {300, 300}, clicks);
    // The icon catches touches itself and covers the button's centre, so the first tap hits the
    // child and the click has to be passed up to the button.
    Add<Image>(button, "icon", {0, 0}, {60, 60}).raycastTarget = true;
    // Centred at y = 260 on the canvas, covering 250..270, which is where the second tap lands.
    Add<Label>(button, "price", {0, -40}, {100, 20});
    Tap({300, 300});
    Tap({300, 260});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventsTest, AClickHandlerMayDestroyItsOwnButton) {
    int clicks = 0;
    Button& button = Add(scene.Canvas(), "close", {300, 300}, {100, 100});
    // The closure is still read after Detach, to reach the counter, so the dispatcher has to run a
    // copy of the handler and not the one stored in the button. The second tap then finds no
    // button.
    button.onClick = [&button, &clicks] {
        button.Detach();
        ++clicks;
    };
    Tap({300, 300});
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scene.Canvas().Children().empty());
}

TEST_F(UiEventsTest, SliderFollowsTheFingerFromThePress) {
    auto& slider = Add<Slider>(scene.Canvas(), "music", {540, 500}, {400, 50});
    slider.SetRange(0, 10);
    std::vector<float> reported;
    slider.onValueChanged = [&](float v) { reported.push_back(v); };
    // The track runs from x = 340 to 740 for values 0 to 10: the press at 440 gives 100/400 of the
    // range, 2.5, then 640 gives 7.5 and 2000 is held at 10. The finger leaves the slider's height
    // at y = 600 and is still followed.
    Drag({440, 500}, {{640, 600}, {2000, 500}});
    EXPECT_EQ(reported, (std::vector<float>{2.5f, 7.5f, 10}));

    slider.interactable = false;
    // A slider that reacted would go to 5 at the press and to 1.5 at x = 400.
    Drag({540, 500}, {{400, 500}});
    EXPECT_EQ(slider.Value(), 10);
}

class UiStripTest : public UiEventsTest {
protected:
    void SetUp() override {
        // The viewport covers 240..840 across and 760..1160 up. With content 1400 high it can
        // scroll by 1400 - 400 = 1000.
        strip = &Add<ScrollStrip>(scene.Canvas(), "cards", {540, 960}, {600, 400});
        strip->SetContentSize({600, 1400});  // top of content at y = 1160 on the canvas
        // The content's top is at 1160 and its height 1400, so its centre is at 460, and a local y
        // of 600 becomes 1060. The top 50 units of the card stick out of the viewport.
        card = &AddCounted(strip->Content(), "card", {0, 600}, clicks);  // centred at y = 1060
        card->size = {600, 300};                                        // 910..1210
    }
    ScrollStrip* strip = nullptr;
    Button* card = nullptr;
    int clicks = 0;
};

TEST_F(UiStripTest, DraggingScrollsTheStripAndCancelsTheClick) {
    Drag({540, 1000}, {{540, 1010}});  // below the drag threshold: a tap
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strip->ScrollOffset(), 0);

    // The offset is the whole distance from the press, 1070 - 1000, so the part spent crossing the
    // threshold is not lost. The card has moved up to 980..1280 by then, so the release is over it
    // and just the scrolling prevents a click.
    Drag({540, 1000}, {{540, 1020}, {540, 1120}, {540, 1070}});  // ends on the card
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strip->ScrollOffset(), 70);

    // Starts from the offset of 70 left above; another 1000 would make 1070, which is held at the
    // range of 1000.
    Drag({540, 1000}, {{540, 2000}});  // one long move: followed from the press
    EXPECT_EQ(strip->ScrollOffset(), strip->ScrollRange());
}

TEST_F(UiStripTest, ContentOutsideTheViewportCannotBeTouched) {
    Tap({540, 1180});  // on the card, above the viewport's top at 1160
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(events.PointerOverUi());
    // The card still counts as tappable, since its centre at 1060 is inside the viewport.
    EXPECT_EQ(TappableNodes(scene), (std::vector<const Node*>{card}));

    strip->SetScrollOffset(1000);  // the card is scrolled out of view
    EXPECT_TRUE(TappableNodes(scene).empty());
}

TEST_F(UiStripTest, WheelScrollsTheStripUnderThePointer) {
    input.TouchMove({540, 900});
    // Two steps down scroll by 200, so one step is worth 100. No touch is down; the pointer's
    // position alone picks the strip.
    input.Wheel(-2);
    Frame();
    EXPECT_EQ(strip->ScrollOffset(), 200);
    input.TouchMove({100, 100});
    input.Wheel(-2);
    Frame();
    EXPECT_EQ(strip->ScrollOffset(), 200);
}

TEST_F(UiEventsTest, TapsMoveFocusBetweenInputFieldsAndEndEditing) {
    auto& name = Add<InputField>(scene.Canvas(), "name", {540, 1500}, {600, 100});
    auto& code = Add<InputField>(scene.Canvas(), "code", {540, 1300}, {600, 100});
    std::vector<std::string> ended;
    name.onEndEdit = [&](const std::string& text) { ended.push_back("name:" + text); };
    code.onEndEdit = [&](const std::string& text) { ended.push_back("code:" + text); };

    // Queued in the same frame as the tap but ahead of it, so the order of events within a frame
    // matters.
    input.TypeText("lost");  // typed before the tap: nowhere to go
    Tap({540, 1500});
    EXPECT_EQ(events.Focused(), &name);
    input.TypeText("Kitty");
    input.KeyBackspace();
    Frame();
    EXPECT_EQ(name.Text(), "Kitt");

    Tap({540, 1300});
    EXPECT_EQ(events.Focused(), &code);
    input.TypeText("42");
    // Enter ends the edit in the middle of a frame's input, so the "9" queued after it no longer
    // has a field to go to.
    input.KeyEnter();
    input.TypeText("9");
    Frame();
    EXPECT_EQ(events.Focused(), nullptr);
    EXPECT_EQ(code.Text(), "42");

    // Leaving a field reports its text even when nothing was changed, which is why "code:42" is
    // expected twice.
    Tap({540, 1300});
    Tap({100, 100});  // elsewhere
    EXPECT_FALSE(code.Editing());
    EXPECT_EQ(ended, (std::vector<std::string>{"name:Kitt", "code:42", "code:42"}));
}

TEST_F(UiEventsTest, AnEndEditHandlerMayRemoveTheFieldBeingTapped) {
    auto& name = Add<InputField>(scene.Canvas(), "name", {540, 1500}, {600, 100});
    auto& code = Add<InputField>(scene.Canvas(), "code", {540, 1300}, {600, 100});
    // Tapping `code` first ends the edit of `name`, and this handler then removes `code`. The
    // dispatcher must not go on to focus the field it found before the handler ran.
    name.onEndEdit = [&code](const std::string&) { code.Detach(); };
    Tap({540, 1500});
    Tap({540, 1300});
    EXPECT_EQ(events.Focused(), nullptr);
    EXPECT_FALSE(name.Editing());
}

TEST_F(UiEventsTest, DropdownOpensOnATapAndClosesOnAChoiceOrATapOutside) {
    int behind = 0;
    AddCounted(scene.Canvas(), "behind", {100, 100}, behind);
    auto& language = Add<Dropdown>(scene.Canvas(), "language", {540, 1000}, {400, 100});
    language.SetOptions({"English", "Korean", "German"});
    std::vector<int> reported;
    language.onValueChanged = [&](int v) { reported.push_back(v); };

    Tap({540, 1000});
    // An ASSERT, because the rows looked up below are dereferenced and exist with the list open.
    ASSERT_TRUE(language.IsOpen());
    // The rows cover the blocker's centre, where the runner would tap it.
    EXPECT_EQ(TappableNodes(scene),
              (std::vector<const Node*>{language.Find("list/rows/content/option0"),
                                        language.Find("list/rows/content/option1"),
                                        language.Find("list/rows/content/option2")}));
    Tap(scene.CentreOf(*language.Find("list/rows/content/option2")));
    EXPECT_FALSE(language.IsOpen());
    EXPECT_EQ(language.Value(), 2);

    Tap({540, 1000});
    // This is the centre of "behind", so a tap that got past the blocker would be counted.
    Tap({100, 100});  // outside the list: closes it, and the button there does not click
    EXPECT_FALSE(language.IsOpen());
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(reported, (std::vector<int>{2}));
}

// Thirteen languages in the room of five rows: the box keeps to its room, opens on the
// chosen one, scrolls under a drag, and a row scrolled out of the box cannot be tapped.
TEST_F(UiEventsTest, ADropdownTallerThanItsRoomScrollsInsideItsBox) {
    auto& language = Add<Dropdown>(scene.Canvas(), "language", {540, 1400}, {400, 100});
    std::vector<std::string> options;
    for (int i = 0; i < 13; ++i) options.push_back("option " + std::to_string(i));
    language.SetOptions(options);
    language.listRoom = 530;
    language.SetValue(11);
    Tap({540, 1400});
    ASSERT_TRUE(language.IsOpen());
    // The dropdown spans 1350..1450. The box may rise 12 above its top edge and reach at most 530
    // below it, down to 920; 0.01 allows for rounding.
    const Rect box = BoundsOf(*language.Find("list/box"));
    EXPECT_LE(box.max.y, 1450 + 12 + 0.01f);
    EXPECT_GE(box.min.y, 1450 - 530 - 0.01f);
    // Looked up by path on each call, so no row pointer is kept while the list closes and opens
    // again.
    const auto row = [&](int i) {
        return language.Find("list/rows/content/option" + std::to_string(i));
    };
    const auto tappable = [&](int i) {
        const auto nodes = TappableNodes(scene);
        return std::find(nodes.begin(), nodes.end(), row(i)) != nodes.end();
    };
    EXPECT_TRUE(tappable(11));
    EXPECT_FALSE(tappable(0));
    Tap(scene.CentreOf(*row(0)));  // clipped away: the tap lands on the blocker
    EXPECT_FALSE(language.IsOpen());
    EXPECT_EQ(language.Value(), 11);

    language.SetValue(0);
    Tap({540, 1400});
    EXPECT_TRUE(tappable(0));
    EXPECT_FALSE(tappable(12));
    // Thirteen rows of 100 need about 800 units of scrolling to bring the last into a box of some
    // 500; this drag travels 900. Starting on a row, it must not count as a choice, so the list
    // stays open.
    Drag({540, 1000}, {{540, 1300}, {540, 1900}});  // up the box: the later rows come in
    EXPECT_TRUE(language.IsOpen());
    EXPECT_TRUE(tappable(12));
}

TEST_F(UiEventsTest, TappableNodesAreTheUsableControlsATapWouldReach) {
    int clicks = 0;
    Button& play = AddCounted(scene.Canvas(), "play", {540, 200}, clicks);
    AddCounted(scene.Canvas(), "locked", {200, 200}, clicks).interactable = false;
    AddCounted(scene.Canvas(), "hidden", {800, 200}, clicks).SetShown(false);
    AddCounted(scene.Canvas(), "covered", {540, 1000}, clicks);
    Layer& popup = scene.Canvas().Add<Layer>("popup");
    popup.sortingOrder = 5;
    // Covers y 900..1500 across the canvas and so hides "covered" at 1000, while "volume" at 600
    // stays reachable. Being a plain image, it is not listed itself.
    Add<Image>(popup, "mask", {540, 1200}, {1080, 600}).raycastTarget = true;
    Button& ok = AddCounted(popup, "ok", {540, 1200}, clicks);
    auto& volume = Add<Slider>(scene.Canvas(), "volume", {540, 600}, {400, 50});
    Add<Label>(scene.Canvas(), "title", {540, 1800}, {400, 50});

    // The order is bottom to top: "ok" comes last because its layer sorts above the canvas,
    // although "volume" was added after it.
    EXPECT_EQ(TappableNodes(scene), (std::vector<const Node*>{&play, &volume, &ok}));
}

}  // namespace
}  // namespace ww
