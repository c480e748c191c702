/*
 * Drives the shared popups, message lines and small animations the way a player does, by taps and
 * typing. The first group runs in the full world and collects what the callbacks report in a list
 * of notes. The second boots tiny templates with just the components at hand, and two of its tests
 * stop game time to show that the animations go on without it.
 */
#include "framework/messages/message_view.h"
#include "framework/popups/quantity_picker.h"
#include "framework/popups/question_popup.h"
#include "framework/widgets/button_views.h"
#include "framework/widgets/feedback_animations.h"
#include "support/engine_test.h"

namespace Veldra::Views {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Also an Object, so that the fixture itself can own the listeners it adds.
class WidgetsTest : public EngineTest, public Object {
protected:
    WidgetsTest() { BootWorld(); }

    Listener<> Note(std::string note) {
        return {this, [this, note = std::move(note)] { notes.push_back(note); }};
    }

    // The note reads the amount when Ok is pressed, not when the popup opens. The cast to a
    // reference throws if the id is ever tied to another view type.
    QuantityPickerPopupView& Pick(int maxAmount) {
        auto& view = dynamic_cast<QuantityPickerPopupView&>(
            *GameViews().Show(ViewConfigID::QuantityPickerPopup, QuantityPickerData(maxAmount)));
        view.OnPreOkButton.Add(this, [this, &view] { notes.push_back(std::to_string(view.Amount())); });
        return view;
    }

    std::vector<std::string> notes;
};

TEST_F(WidgetsTest, AQuestionRunsItsAnswerAndCloses) {
    AskYesOrNo("Repair the axe?", Note("yes"), Note("no"));
    EXPECT_THAT(ui.Audit(), IsEmpty());
    ui.Tap("Question Popup/No");
    // An empty listener is a valid answer: the popup just closes, so only the first question
    // leaves a note.
    AskYesOrNo("Really?", {});
    ui.Tap("Question Popup/Yes");
    EXPECT_THAT(notes, ElementsAre("no"));
    EXPECT_FALSE(GameViews().IsShow(ViewConfigID::QuestionPopup));
}

TEST_F(WidgetsTest, AnAnswerMayAskTheNextQuestion) {
    // The second question is asked from inside the first one's answer, once with the first popup
    // still open and once after the answer has hidden it. In either case closing the first must
    // not take the second with it.
    for (const bool closesFirst : {false, true}) {
        const auto askAgain = [this, closesFirst] {
            if (closesFirst) GameViews().Hide(GameViews().ActiveViews(ViewConfigID::QuestionPopup).front());
            AskYesOrNo("Second", Note("second"));
        };
        AskYesOrNo("First", {this, askAgain});
        ui.Tap("Question Popup/Yes");
        EXPECT_EQ(GameViews().ActiveViews(ViewConfigID::QuestionPopup).size(), 1u);
        EXPECT_EQ(ui.TextOf("Question"), "Second");
        ui.Tap("Question Popup/Yes");
    }
    EXPECT_THAT(notes, ElementsAre("second", "second"));
}

TEST_F(WidgetsTest, ALockedButtonDimsAndIgnoresTaps) {
    AskYesOrNo("Buy?", Note("yes"));
    ButtonView& yes = Find<ButtonView>("Question Popup/Yes");
    yes.SetInteractable(false);
    ui.Tap(yes);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(yes.GetComponent<CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(WidgetsTest, ThePickerClampsWhatIsTyped) {
    QuantityPickerPopupView& picker = Pick(7);
    EXPECT_THAT(ui.Audit(), IsEmpty());
    // All cases run on one picker with a maximum of 7, and their order matters: clearing the field
    // keeps the amount 4 from the case before. Then 12 falls to 7, while 0 and -3 rise to 1.
    const struct {
        const char *typed, *shown;
        int amount;
    } cases[] = {{"4", "4", 4}, {"\b", "", 4}, {"12", "7", 7}, {"0", "1", 1}, {"-3", "1", 1}};
    for (const auto& [typed, shown, amount] : cases) {
        ui.Tap(picker.AmountInputField());
        // The line break ends the typing, which is when the text is clamped.
        ui.Type(std::string(typed) + "\n");
        EXPECT_EQ(picker.AmountInputField().Text(), shown) << typed;
        EXPECT_EQ(picker.Amount(), amount) << typed;
    }
    ui.Tap("Cancel");
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_FALSE(GameViews().IsShow(ViewConfigID::QuantityPickerPopup));
}

TEST_F(WidgetsTest, ThePickerHandsOverTheSlidersAmount) {
    QuantityPickerPopupView& picker = Pick(21);
    // The tap lands in the middle of the slider, and halfway between 1 and 21 is 11.
    ui.Tap(picker.Slider());
    EXPECT_EQ(picker.AmountInputField().Text(), "11");
    ui.Tap("Ok");
    EXPECT_THAT(notes, ElementsAre("11"));
    EXPECT_FALSE(GameViews().IsShow(ViewConfigID::QuantityPickerPopup));
}

TEST_F(WidgetsTest, AFourthMessageReusesTheFirstLineAndLastsItsOwnTime) {
    const auto say = [](const char* text) { GameModels().messageViewModel->ShowMessage(text, MessageColor::White); };
    for (const char* text : {"one", "two", "three"}) say(text);
    RunFor(3);
    // The lines are all taken, so this text goes into the first. It must not inherit the age of
    // the text it replaces: two seconds later it is still opaque while the older ones are gone.
    say("four");
    RunFor(2);
    EXPECT_THAT(ui.ShownTexts(), Contains("four"));
    EXPECT_THAT(ui.ShownTexts(), Not(Contains("three")));
    EXPECT_EQ(Find<Label>("Messages/Line 1").Alpha(), 1);
    EXPECT_EQ(Find<RectTransform>("Messages/Line 2").AnchoredPosition().y, 100);
    // By now the fourth message is 4.6 seconds old.
    RunFor(2.6);
    EXPECT_THAT(ui.ShownTexts(), Not(Contains("four")));
}

using WidgetAnimationsTest = EngineTest;

TEST_F(WidgetAnimationsTest, ADifferenceFillTrailsItsBar) {
    BootFixture(
        R"({"templates": [{"name": "Health", "Bar": {"value": 1}, "Image": {}, "DifferenceFill": {"image": "."}}]})");
    GameObject& health = Spawn("Health");
    const Image& trail = *health.GetComponent<Image>();
    health.GetComponent<Bar>()->SetValue(0.5f);
    RunFor(0.15);
    // The trail first stands still, then slides towards the bar, so it is full here and in between
    // after the next wait.
    EXPECT_EQ(trail.FillAmount(), 1);
    RunFor(0.15);
    EXPECT_THAT(trail.FillAmount(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));
    health.GetComponent<Bar>()->SetValue(0.3f);
    RunFor(0.5);
    // A change made while the trail is moving still ends exactly on the newest value.
    EXPECT_EQ(trail.FillAmount(), 0.3f);
}

TEST_F(WidgetAnimationsTest, APulseFlashesWhileTheGameIsPaused) {
    BootFixture(R"({"templates": [{"name": "Hint", "Label": {},
                                   "ColorPulsingAnimation": {"color1": "#000000", "color2": "#FF0000"}}]})");
    Time::SetScale(0);
    const Label& label = *Spawn("Hint").GetComponent<Label>();
    // Each time is added to the ones before it: the label is checked at 4.9, 5.25, 5.5, 5.7 and
    // 5.9 seconds, which covers the still phase and two flashes.
    for (const auto& [seconds, red] : {std::pair{4.9, 0.0}, {0.35, 1.0}, {0.25, 0.0}, {0.2, 0.8}, {0.2, 0.0}}) {
        RunFor(seconds);
        EXPECT_NEAR(label.GetColor().r, red, 0.15);
    }
}

TEST_F(WidgetAnimationsTest, APressedButtonSwellsThroughAPauseAndIsItselfAgainWhenLetGoOrHidden) {
    BootFixture(R"({"templates": [{"name": "Button", "Rect": {}, "ButtonPressedScaleAnimation": {}}]})");
    Time::SetScale(0);
    GameObject& button = Spawn("Button");
    ButtonPressedScaleAnimation& press = *button.GetComponent<ButtonPressedScaleAnimation>();
    press.OnPointerDown({});
    RunFor(0.2);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.1f);
    press.OnPointerUp({});
    RunFor(0.2);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);

    press.OnPointerDown({});
    RunFor(0.05);
    // Hidden halfway through the swelling, the button must regain its size at once, as no frame
    // runs before the check.
    button.SetActive(false);
    EXPECT_EQ(button.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Veldra::Views
