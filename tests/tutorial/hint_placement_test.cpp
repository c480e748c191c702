/*
 * Checks where the tutorial hint puts its note: off the words and recipe cells of the open window,
 * clear of the tapping hand, and inside the screen. The tests ask the messages model for a hint,
 * let the engine run while it settles, and then compare screen rectangles. Screen size is set
 * through Input before each hint, because both the window and the note are laid out from it.
 */
#include "items/crafting/craft_view.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "support/items_fixture.h"
#include "tutorial/tutorial_messages_model.h"

namespace Veldra {
namespace {

class HintPlacementTest : public ItemsFixture {
protected:
    static Rect AreaOf(std::string_view path) { return RectTransform::Of(UiDriver::Target(path).object).ScreenRect(); }

    /// Points at the control from where hints over windows put their words, and lets the hint settle.
    void PointAt(UiDriver::Target control) {
        // The same rectangle serves twice: its place in the Window layer's canvas becomes the
        // hint's position, and its address tells the hint which control it points at.
        RectTransform& pointed = RectTransform::Of(control.object);
        GameModels().tutorialMessagesModel->ShowMessageWithPointer(
            "Eat the berries in your bag.",
            Models::TutorialMessagesModel::GetPositionInCanvas(pointed, Views::LayerID::Window), Views::LayerID::Window,
            true, &pointed);
        RunFor(0.5);
    }

    /// How many words of the hub the note lies over.
    static int WordsUnderTheNote() {
        // The note is measured once, so it must have settled before this is called.
        const Rect note = AreaOf("Tutorial Hint/Note");
        int covered = 0;
        for (const UiSystem::Entry& entry : Engine::Get<UiSystem>().Entries()) {
            GameObject& object = entry.rect->Owner();
            const Label* label = object.GetComponent<Label>();
            // The entries cover the whole UI, so labels outside the hub and labels without text
            // are passed over; otherwise the note's own words would count as covered.
            if (!label || label->Text().empty() || !object.IsChildOf(UiDriver::Target("Hub").object)) continue;
            // The label's local box is brought to the screen first, to be compared with the note
            // in one space. The overlap adds 1 or 0.
            covered += entry.toScreen.Enclose(entry.localRect).Overlaps(note);
        }
        return covered;
    }
};

TEST_F(HintPlacementTest, TheWordsStepOffTheWindowsWordsAndStayClearOfTheHandAtEveryShape) {
    Give("Berries", 3);
    ui.Tap("Inventory Button");
    // The shapes are 4:3, 16:9 and 21:9 at one height, so width alone changes between rounds.
    for (const Vec2 screen : {Vec2(1440, 1080), Vec2(1920, 1080), Vec2(2520, 1080)}) {
        Engine::Get<Input>().SetScreenSize(screen);
        PointAt(SlotOf("Bag", "Berries"));
        const Rect note = AreaOf("Tutorial Hint/Note");
        EXPECT_EQ(WordsUnderTheNote(), 0) << screen.x;
        EXPECT_FALSE(note.Overlaps(AreaOf("Tutorial Hint/Tap Hand"))) << screen.x;
        EXPECT_TRUE(note.min.x >= 0 && note.min.y >= 0 && note.max.x <= screen.x && note.max.y <= screen.y) << screen.x;
    }
    // Placed for the widest screen, and then seen on the narrowest without being asked again.
    Engine::Get<Input>().SetScreenSize({1440, 1080});
    RunFor(0.2);
    EXPECT_EQ(WordsUnderTheNote(), 0);
}

TEST_F(HintPlacementTest, TheWordsOfTheCraftLessonKeepOffTheRowsOfTheGrid) {
    Give("Wood", 2);
    Give("Stone", 2);
    ui.Tap("Craft Button");
    for (const Vec2 screen : {Vec2(1440, 1080), Vec2(1920, 1080), Vec2(2520, 1080)}) {
        Engine::Get<Input>().SetScreenSize(screen);
        PointAt("Craft Tab View/Make");
        const Rect note = AreaOf("Tutorial Hint/Note");
        const std::vector<Rect> cells = Views::ShownRecipeCells();
        // none_of holds for an empty list, so without this check a grid that shows no cells would
        // pass the next one.
        EXPECT_FALSE(cells.empty());
        EXPECT_TRUE(std::ranges::none_of(cells, [&](const Rect& cell) { return cell.Overlaps(note); })) << screen.x;
        EXPECT_FALSE(note.Overlaps(AreaOf("Tutorial Hint/Tap Hand"))) << screen.x;
        EXPECT_TRUE(note.min.x >= 0 && note.min.y >= 0 && note.max.x <= screen.x && note.max.y <= screen.y) << screen.x;
    }
}

TEST_F(HintPlacementTest, WordsThatHideNothingStayWhereTheyWereAsked) {
    Models::TutorialMessagesModel& messages = *GameModels().tutorialMessagesModel;
    // No control is pointed at, so the place asked for is the only thing that decides where the
    // note goes.
    messages.ShowMessage("Go and chop the marked palm (F).", messages.HUDMessagePosition(),
                         Views::LayerID::ButtonsSafeArea, false, nullptr);
    RunFor(0.5);
    // The comparison is exact: even a small step aside, with nothing underneath to avoid, fails
    // the test.
    EXPECT_EQ(RectTransform::Of(UiDriver::Target("Tutorial Hint/Note").object).AnchoredPosition(),
              messages.HUDMessagePosition());
}

}  // namespace
}  // namespace Veldra
