/*
 * Covers the life of a view: its events, its return to the pool, its reuse and the handle that a
 * caller keeps. The question popup serves as the example, since its text shows whose data a view
 * currently holds. Views are compared by pointer to see whether the pool gave the same one back.
 */
#include "framework/views/views_system.h"

#include "framework/popups/question_popup.h"
#include "support/engine_test.h"

namespace Veldra::Views {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr ViewConfigID Popup = ViewConfigID::QuestionPopup;

class ViewsSystemTest : public EngineTest {
protected:
    void SetUp() override { BootWorld(); }

    static QuestionPopupViewControllerData Question(std::string text) { return {std::move(text), "Aye", "Nay"}; }
    static std::string QuestionOf(IView* view) { return UiDriver::TextOf(*view); }

    Object listener;
};

TEST_F(ViewsSystemTest, EventsComeAfterTheControllerAndBeginHideComesLast) {
    std::vector<std::string> events;
    // Adds the text of the active view to the event name, so a bare name means that none was
    // active at that moment.
    const auto note = [&](IUniqueEvent<ViewConfigID>& event, const std::string& name) {
        event[Popup].Add(&listener, [&events, name] {
            const auto shown = GameViews().ActiveViews(Popup);
            events.push_back(shown.empty() ? name : name + " " + QuestionOf(shown.front()));
        });
    };
    note(GameViews().OnBeginShow(), "begin show");
    note(GameViews().OnEndShow(), "end show");
    note(GameViews().OnBeginHide(), "begin hide");
    note(GameViews().OnEndHide(), "end hide");
    GameViews().Hide(GameViews().Show(Popup, Question("Why?")));
    // The text is already there at begin show, so the controller ran first. Both hide events find
    // no active view.
    EXPECT_THAT(events, ElementsAre("begin show Why?", "end show Why?", "end hide", "begin hide"));
}

TEST_F(ViewsSystemTest, AViewHiddenTwiceIsPooledOnce) {
    IView* first = GameViews().Show(Popup, Question("One"));
    const IViewController* controller = GameViews().GetController(first);
    GameViews().Hide(first);
    // Were the view pooled twice, the next two calls would get the same one, and Three would
    // overwrite Two.
    GameViews().Hide(first);

    IView* again = GameViews().Show(Popup, Question("Two"));
    IView* beside = GameViews().Show(Popup, Question("Three"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(GameViews().GetController(again), controller);
    EXPECT_EQ(QuestionOf(again), "Two");
    EXPECT_EQ(QuestionOf(beside), "Three");

    GameViews().Hide(again);
    // The answer is for the id and not for one view: the second popup is still open.
    EXPECT_TRUE(GameViews().IsShow(Popup));
    GameViews().HideAll();
    EXPECT_FALSE(GameViews().IsShow(Popup));
    EXPECT_FALSE(beside->Owner().ActiveInHierarchy());
}

TEST_F(ViewsSystemTest, AHolderNeverClosesTheNextUserOfItsView) {
    ShownView mine;
    IView* view = mine.Show(Popup, Question("Mine"));
    ui.Tap("Question Popup/No");
    // The rest proves something only if the pool hands out the very view that the first holder
    // had.
    ASSERT_EQ(GameViews().Show(Popup, Question("Theirs")), view);
    EXPECT_FALSE(mine);
    // The holder has already lost its claim, so this must leave the other popup open.
    mine.Hide();
    EXPECT_TRUE(GameViews().IsShow(Popup));
}

TEST_F(ViewsSystemTest, AnIdWithoutARowIsLoggedAndAnswersNone) {
    EXPECT_EQ(GameViews().Show(ViewConfigID::None), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The view None has no row")));
}

}  // namespace
}  // namespace Veldra::Views
