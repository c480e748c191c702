/*
 * Works a page of shipped controls through simulated fingers, mouse and keys, and reads the result
 * from the components. The constructor boots the page, spawns it and turns its single list row
 * into thirty, each counting its clicks. The tests then cover simultaneous touches, swipes,
 * interrupted taps, covered controls, the dropdown list and text editing.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/row_cloning.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

constexpr std::string_view Page = R"({"templates": [{"name": "Page", "Canvas": {}, "children": [
    {"Rect": {"size": [600, 1000]}, "Column": {}, "children": [
        {"name": "Switch", "extends": "Toggle"},
        {"name": "Volume", "extends": "Slider"},
        {"name": "Choices", "extends": "Dropdown", "Dropdown": {"options": ["Low", "Medium", "High"]}},
        {"name": "Amount", "extends": "Text Field", "TextField": {"wholeNumber": true, "text": "7"}},
        {"name": "Rows", "extends": "Scroll List", "children": [{"name": "Viewport", "children": [
            {"name": "Content", "children": [{"name": "Line", "Rect": {"size": [0, 100]}, "Button": {}}]}]}]}]},
    {"name": "Cover", "extends": "Dim", "active": false}]}]})";

// Object is a base so that the fixture itself can be the listener of the rows' OnClick.
class UiControlsTest : public EngineTest, public Object {
protected:
    UiControlsTest() {
        BootWithShippedContent(Page);
        Spawn("Page");
        rows.push_back(&Find<Button>("Page/Line"));
        // Cloning comes before the listeners are added, so the loop below reaches each of the
        // thirty rows once.
        ShowClonedRows(rows, 30);
        for (Button* row : rows) row->OnClick.Add(this, [this] { ++clicks; });
    }

    static float Scrolled() { return Find<ScrollView>().Content().AnchoredPosition().y; }

    std::vector<Ref<Button>> rows;
    int clicks = 0;
};

TEST_F(UiControlsTest, ThreeFingersWorkThreeControlsAtOnce) {
    const Vec2 toggle = ui.PointOn("Switch"), slider = ui.PointOn("Volume"), list = ui.PointOn("Rows");
    ui.Press(toggle, 0);
    ui.Press(slider, 1);
    ui.Press(list, 2);
    // The finger ends far to the right of the slider and well below it: the drag goes on outside
    // the control, and the value stops at 1.
    ui.MoveTo(slider + Vec2(900, -300), 1);
    ui.MoveTo(list + Vec2(0, 150), 2);
    ui.Release(toggle, 0);

    EXPECT_TRUE(Find<Toggle>().IsOn());
    EXPECT_EQ(Find<Slider>().Value(), 1);
    EXPECT_NEAR(Scrolled(), 150, 1);
}

TEST_F(UiControlsTest, ASwipeScrollsWithoutClickingAndStopsAtTheEnds) {
    // With game time stopped, the list must still scroll and glide on.
    Time::SetScale(0);
    ui.Swipe(*rows[3], {0, 200});
    RunFor(3);
    // More than the 200 that the finger travelled, so the list kept gliding after the release.
    EXPECT_GT(Scrolled(), 300);
    EXPECT_EQ(clicks, 0);

    ui.Swipe(*rows[0], {0, -300});
    RunFor(3);
    EXPECT_NEAR(Scrolled(), 0, 1);
    ui.Tap(*rows.back());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, OnlyACompleteTapClicks) {
    const Vec2 point = ui.PointOn("Switch");
    const auto isOn = [] { return Find<Toggle>().IsOn(); };
    ui.Press(point);
    ui.Release(point + Vec2(400, 0));
    EXPECT_FALSE(isOn()) << "slid off";

    ui.Press(point);
    // Drops the press as losing the window's focus would; the release that follows then has no
    // press to complete.
    Engine::Get<Input>().ReleaseAll();
    ui.Release(point);
    EXPECT_FALSE(isOn()) << "lost the focus";

    // Both events arrive before a frame is stepped. The press is still reported for one frame, and
    // the release, with its click, comes in the next.
    Engine::Get<Input>().FeedMouseButton(Key::MouseLeft, true, point);
    Engine::Get<Input>().FeedMouseButton(Key::MouseLeft, false, point);
    Step();
    EXPECT_TRUE(Engine::Get<Input>().IsHeld(Key::MouseLeft));
    Step();
    EXPECT_TRUE(isOn()) << "a click within one frame";
}

TEST_F(UiControlsTest, ASortingCanvasLiftsAControlAboveACover) {
    FindObject("Cover").SetActive(true);
    // Tap throws when something else lies over the control, here the full-screen cover.
    EXPECT_THROW(ui.Tap("Switch"), std::runtime_error);

    Canvas& lifted = FindObject("Page/Switch").AddComponent<Canvas>();
    lifted.SetOverrideSorting(true);
    lifted.SetSortingOrder(1);
    ui.Tap("Switch");
    EXPECT_TRUE(Find<Toggle>().IsOn());

    Destroy(&lifted);
    Step();
    EXPECT_THROW(ui.Tap("Switch"), std::runtime_error);
}

TEST_F(UiControlsTest, DropdownChoosesOrClosesOnATapElsewhere) {
    ui.Tap("Choices");
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
    ui.Tap(*FindObject("Choices/List").Children().back());
    EXPECT_EQ(Find<Dropdown>().Value(), 2);
    EXPECT_EQ(ui.TextOf("Choices"), "High");

    const Vec2 toggle = ui.PointOn("Switch");
    ui.Tap("Choices");
    // The point was taken while the list was closed. This tap closes the list and does not reach
    // the toggle as well.
    ui.TapAt(toggle);
    EXPECT_FALSE(ui.IsShown("Choices/List"));
    EXPECT_FALSE(Find<Toggle>().IsOn());
}

TEST_F(UiControlsTest, TextFieldTakesTheKeyboardWhileEdited) {
    ui.Tap("Amount");
    // Typing replaces the 7. The letter and the second minus are refused, which gives -125, and
    // Backspace leaves -12.
    ui.Type("-1x2-5");
    ui.PressKey(Key::Backspace);
    EXPECT_EQ(Find<TextField>().Text(), "-12");
    Engine::Get<Input>().FeedKey(Key::W, true);
    Step();
    EXPECT_FALSE(Engine::Get<Input>().IsHeld(Key::W));

    ui.Tap("Switch");
    ui.Type("9");
    EXPECT_EQ(Find<TextField>().Text(), "-12");
    // W has been down since it was fed above. It was hidden from the game during the edit and
    // shows as held once the field lets go of the keyboard.
    EXPECT_TRUE(Engine::Get<Input>().IsHeld(Key::W));
}

}  // namespace
}  // namespace Veldra
