/*
 * Checks the widgets by calling their methods directly, with no input or event dispatcher in
 * between. Values set from code are fitted into range without a callback, while the calls that
 * stand for the user, such as DragTo, Select and Type, lead to reports through the widget's
 * handlers. Several tests put the widget under a parent node, because position, scale and hiding
 * are taken from the tree. The strip tests work out where the content's edge must lie for each
 * scroll offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "platform/scroll_strip.h"
#include "platform/slider.h"

namespace ww {
namespace {

TEST(Image, FillAmountStaysBetweenEmptyAndFull) {
    // NaN comes right after a full image, so keeping the old value would fail as well. Comparisons
    // with NaN are false, so a plain clamp can let it through.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.25f, 0.25f}, {2, 1}, {NAN, 0}};
    Image image;
    for (const auto& [given, kept] : cases) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.FillAmount(), kept) << given;
    }
}

TEST(Slider, ValuesFromCodeAreFittedSilently) {
    Slider slider;
    int calls = 0;
    slider.onValueChanged = [&](float) { ++calls; };
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // Whole numbers round to the nearest, 3.4 to 3 and 3.6 to 4, and results stay within 0..10.
    // NaN falls back to the minimum.
    const std::pair<float, float> cases[] = {{3.4f, 3}, {3.6f, 4}, {-2, 0}, {12, 10}, {NAN, 0}};
    for (const auto& [given, kept] : cases) {
        slider.SetValue(given);
        EXPECT_EQ(slider.Value(), kept) << given;
    }
    slider.SetValue(8);
    // Narrowing the range pulls the value of 8 down to the new maximum of 5, the far end of the
    // track, hence a normalized value of 1.
    slider.SetRange(2, 5);
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
    slider.SetRange(4, 1);  // reversed: collapses onto the minimum
    EXPECT_EQ(slider.Max(), 4);
    EXPECT_EQ(slider.Value(), 4);
    // Covers the changes made by SetRange too: a value moved by a new range is not reported
    // either.
    EXPECT_EQ(calls, 0);
}

TEST(Slider, DragTakesTheValueUnderTheFingerAndReportsChanges) {
    Node canvas;
    Slider& slider = canvas.Add<Slider>("volume");
    slider.localPosition = {500, 300, 0};
    slider.size = {400, 40};
    slider.SetRange(0, 100);
    std::vector<float> reported;
    slider.onValueChanged = [&](float v) { reported.push_back(v); };

    // The track runs from x = 300 to 700, so 500 gives 50 and 600 gives 75, while 900 is past the
    // end and gives 100. The repeated 500 must not report twice.
    for (const float x : {300.0f, 500.0f, 500.0f, 600.0f, 900.0f}) slider.DragTo({x, 310});
    EXPECT_EQ(reported, (std::vector<float>{50, 75, 100}));  // 0 at the left edge: no change

    // At double width the track runs from 100 to 900, so x = 300 is 200/800 of the way, 25.
    // Ignoring the scale would give 0.
    slider.localScale = {2, 1};  // the node's own scale widens the track
    slider.DragTo({300, 300});
    EXPECT_EQ(slider.Value(), 25);
}

TEST(Dropdown, ChoosingAnotherOptionReportsItOnce) {
    Dropdown dropdown;
    std::vector<int> reported;
    dropdown.onValueChanged = [&](int v) { reported.push_back(v); };
    EXPECT_EQ(dropdown.Caption(), "");
    dropdown.SetOptions({"English", "Korean", "German"});
    // Past the last option: the value is held at the last index, 2, without a report.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.Caption(), "German");

    // Option 2 is already chosen, so this reports nothing. The next call does, and -3 leaves the
    // choice at 0.
    dropdown.Select(2);
    dropdown.Select(0);
    dropdown.Select(-3);
    EXPECT_EQ(reported, (std::vector<int>{0}));

    dropdown.SetValue(2);
    // The chosen index 2 no longer exists in the shorter list, so it drops to 0, again without a
    // report.
    dropdown.SetOptions({"English"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(reported.size(), 1u);
}

TEST(Dropdown, OpenListIsRealNodesAboveEverythingAndClosesWhenHidden) {
    Node canvas;
    Dropdown& dropdown = canvas.Add<Dropdown>("language");
    dropdown.Open();
    EXPECT_FALSE(dropdown.IsOpen());  // nothing to choose from

    dropdown.SetOptions({"English", "Korean"});
    dropdown.localPosition = {540, 1000, 0};
    dropdown.size = {400, 100};
    dropdown.Open();
    ASSERT_TRUE(dropdown.IsOpen());
    // dynamic_cast gives null both for a missing node and for one that is not a Layer, so the
    // assertion below catches either.
    const auto* list = dynamic_cast<const Layer*>(dropdown.Find("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->sortingOrder, Dropdown::kListSortingOrder);
    // The box lies over the dropdown: the first row where the caption is, once, then down.
    EXPECT_EQ(dropdown.Find("list/rows/content/option0")->WorldPosition(), (Vec3{540, 1000, 0}));
    const Node* second = dropdown.Find("list/rows/content/option1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->WorldPosition(), (Vec3{540, 900, 0}));
    EXPECT_EQ(static_cast<const Label*>(second->Find("label"))->text, "Korean");
    const Node* blocker = dropdown.Find("list/blocker");
    // The blocker hangs under a dropdown at (540, 1000) yet has to reach the far corners of a 1080
    // by 1920 canvas, so that a tap anywhere outside the list closes it.
    EXPECT_TRUE(blocker->ContainsPoint({1, 1}));
    EXPECT_TRUE(blocker->ContainsPoint({1079, 1919}));

    // Closing the list can take the row away together with its handler, so calling the stored one
    // in place could destroy it while it runs.
    const auto click = static_cast<Button*>(dropdown.Find("list/rows/content/option1"))->onClick;
    click();  // a copy, as the event system calls it: the click closes the list
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);

    dropdown.Open();
    // Hiding the parent is enough; the dropdown itself is never hidden here.
    canvas.SetShown(false);
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST(InputField, TypingCountsCharactersNotBytes) {
    InputField field;
    field.SetCharacterLimit(3);
    field.Type("ab");  // not editing: ignored
    EXPECT_EQ(field.Text(), "");

    field.BeginEdit();
    // The three accepted characters take 1 + 2 + 3 = 6 bytes, so a limit counted in bytes would
    // cut the text inside a character.
    field.Type("a\xC3\xB1\xE2\x82\xAC" "x\t");  // a, n-tilde, euro sign, then refused
    EXPECT_EQ(field.Text(), "a\xC3\xB1\xE2\x82\xAC");
    // Each backspace removes a whole character, here three bytes and then two; removing single
    // bytes would leave broken UTF-8.
    field.Type("\b\b");
    EXPECT_EQ(field.Text(), "a");
    // The second backspace meets an empty text and does nothing.
    field.Type("\b\bzz");
    EXPECT_EQ(field.Text(), "zz");

    // Text set from code obeys the limit as well: three of the four syllables stay, 9 bytes of 12.
    field.SetText("\xED\x95\x9C\xEA\xB8\x80\xEB\x82\xA0\xEA\xB3\xA0");  // four Hangul syllables
    EXPECT_EQ(field.Text(), "\xED\x95\x9C\xEA\xB8\x80\xEB\x82\xA0");
    // A lower limit trims the text already in the field.
    field.SetCharacterLimit(1);
    EXPECT_EQ(field.Text(), "\xED\x95\x9C");
    // Zero means no limit, not an empty field.
    field.SetCharacterLimit(0);
    field.SetText(std::string(50, 'k'));
    EXPECT_EQ(field.Text().size(), 50u);
}

TEST(InputField, EditingEndsOnceOnEnterOrWhenHidden) {
    Node panel;
    InputField& field = panel.Add<InputField>("name");
    std::vector<std::string> ended;
    field.onEndEdit = [&](const std::string& text) { ended.push_back(text); };

    field.BeginEdit();
    // The newline ends the edit, and the letters after it are dropped, not added to the text.
    field.Type("Tom\nmy");
    EXPECT_FALSE(field.Editing());
    // The edit is already over, so this must not report a second time.
    field.EndEdit();
    EXPECT_EQ(ended, (std::vector<std::string>{"Tom"}));

    field.BeginEdit();
    field.SetText("Kit");
    panel.SetShown(false);
    EXPECT_EQ(ended, (std::vector<std::string>{"Tom", "Kit"}));
}

// A viewport 600x800 centred at the origin, over content 600x2000.
class ScrollStripTest : public ::testing::Test {
protected:
    // Called by the test itself and not from SetUp, so that each test can pick the axis. Along
    // either axis the viewport is 800 and the content 2000 long, which leaves 1200 to scroll.
    void SetUpStrip(ScrollAxis axis) {
        strip = &root.Add<ScrollStrip>("strip", axis);
        strip->size = axis == ScrollAxis::Vertical ? Vec2{600, 800} : Vec2{800, 600};
        strip->SetContentSize(axis == ScrollAxis::Vertical ? Vec2{600, 2000} : Vec2{2000, 600});
    }
    // Adds half of the 2000 set up above, so it holds for that content length alone; tests that
    // change the length add or subtract their own half.
    float ContentTop() const { return strip->Content().localPosition.y + 1000; }
    float ContentLeft() const { return strip->Content().localPosition.x - 1000; }

    Node root;
    ScrollStrip* strip = nullptr;
};

TEST_F(ScrollStripTest, OffsetsRunFromTheStartEdgeAndStayInRange) {
    SetUpStrip(ScrollAxis::Vertical);
    EXPECT_EQ(strip->ScrollOffset(), 0);
    EXPECT_EQ(ContentTop(), 400);  // a new strip shows the top of its content
    EXPECT_EQ(strip->ScrollRange(), 1200);

    const std::pair<float, float> cases[] = {{0.5f, 600}, {1, 1200}, {1.5f, 1200}, {-1, 0}};
    for (const auto& [position, offset] : cases) {
        strip->SetNormalizedPosition(position);
        EXPECT_EQ(strip->ScrollOffset(), offset) << position;
        EXPECT_EQ(ContentTop(), 400 + offset);
    }

    strip->SetScrollOffset(900);
    // The range shrinks to 1500 - 800 = 700, below the current offset of 900.
    strip->SetContentSize({600, 1500});  // shorter: clamped to the new end
    EXPECT_EQ(strip->ScrollOffset(), 700);
    EXPECT_EQ(strip->Content().localPosition.y - 750, -400);  // its bottom on the viewport's

    strip->SetContentSize({600, 300});  // fits: stays at the start, nothing scrolls
    EXPECT_EQ(strip->Content().localPosition.y + 150, 400);
    // With nothing to scroll the range is zero, and the position must come out as 0, not as a
    // division by zero.
    EXPECT_EQ(strip->NormalizedPosition(), 0);
}

TEST_F(ScrollStripTest, ContentFollowsTheFingerAndTheWheel) {
    struct Case {
        ScrollAxis axis;
        Vec2 move;
        float offset;
    };
    // The offset grows with y on a vertical strip but against x on a horizontal one. Movement
    // across the axis, the 30 here, is ignored.
    const Case cases[] = {
        {ScrollAxis::Vertical, {30, 250}, 250},  // finger up: further down the list
        {ScrollAxis::Vertical, {0, -250}, 0},
        {ScrollAxis::Horizontal, {-250, 30}, 250},  // finger left: further right
        {ScrollAxis::Horizontal, {5000, 0}, 0},
    };
    for (const Case& c : cases) {
        SetUpStrip(c.axis);
        // Moves the strip away from the origin to show that a drag depends on the distance moved,
        // not on where the strip stands.
        strip->localPosition = {540, 960, 0};
        strip->BeginDrag({500, 900});
        strip->DragTo(Vec2{500, 900} + c.move);
        EXPECT_EQ(strip->ScrollOffset(), c.offset);
        if (c.axis == ScrollAxis::Horizontal) {
            EXPECT_EQ(ContentLeft(), -400 - c.offset);
            EXPECT_EQ(strip->Content().localPosition.y, 0);
        }
        // Takes this case's strip out of the tree before the next one is added under the same
        // name.
        strip->Detach();
    }

    SetUpStrip(ScrollAxis::Vertical);
    strip->Wheel(-3);
    EXPECT_EQ(strip->ScrollOffset(), 300);
    strip->Wheel(1);
    EXPECT_EQ(strip->ScrollOffset(), 200);
}

}  // namespace
}  // namespace ww
