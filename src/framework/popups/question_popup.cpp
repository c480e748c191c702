/*
 * Asks a question with two answers and runs the callback of the one chosen. AskYesOrNo packs the
 * texts and callbacks into the data, the controller copies the texts to the labels and listens to
 * the view, and a click ends in Answer, which closes the popup unless the callback has already
 * replaced it.
 */
#include "framework/popups/question_popup.h"

#include "platform/localization/localization.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

VELDRA_TYPE(QuestionPopupView);
VELDRA_TYPE(QuestionPopupViewController);

// The arguments are taken by value and moved on, which spares a second copy. In each initialiser
// the outer name is the member and the inner one the parameter.
QuestionPopupViewControllerData::QuestionPopupViewControllerData(std::string questionText, std::string yesButtonText,
                                                                 std::string noButtonText, Listener<> yesClickCallback,
                                                                 Listener<> noClickCallback)
    : questionText(std::move(questionText)),
      yesButtonText(std::move(yesButtonText)),
      noButtonText(std::move(noButtonText)),
      yesClickCallback(std::move(yesClickCallback)),
      noClickCallback(std::move(noClickCallback)) {}

void QuestionPopupView::Describe(Schema<QuestionPopupView>& schema) {
    // The three labels are required because their accessors dereference them without a test.
    schema.Field(VELDRA_MEMBER(QuestionPopupView, questionText)).Required();
    schema.Field(VELDRA_MEMBER(QuestionPopupView, yesButtonText)).Required();
    schema.Field(VELDRA_MEMBER(QuestionPopupView, noButtonText)).Required();
    schema.Method(VELDRA_MEMBER(QuestionPopupView, YesClick));
    schema.Method(VELDRA_MEMBER(QuestionPopupView, NoClick));
}

Label& QuestionPopupView::QuestionText() const { return *questionText; }

Label& QuestionPopupView::YesButtonText() const { return *yesButtonText; }

Label& QuestionPopupView::NoButtonText() const { return *noButtonText; }

void QuestionPopupViewController::Show() {
    View().QuestionText().SetText(Data().questionText);
    View().YesButtonText().SetText(Data().yesButtonText);
    View().NoButtonText().SetText(Data().noButtonText);
    Listen(View().OnYesClick, this, [this] { Answer(Data().yesClickCallback); });
    Listen(View().OnNoClick, this, [this] { Answer(Data().noClickCallback); });
}

void QuestionPopupViewController::Answer(const Listener<>& callback) {
    // The callback may close this popup and ask the next question, which then reuses the view and this controller.
    const uint64_t showing = GameViews().ShowingOf(&View());
    callback();
    // If the number was 7 and the callback has opened the next question in this view as 8, the two
    // differ and the new question stays open. If they are equal, the same question is still shown
    // and is closed here.
    if (GameViews().ShowingOf(&View()) == showing) Close();
}

// Without onNo, the answer "No" just closes the popup.
IView* AskYesOrNo(std::string question, Listener<> onYes, Listener<> onNo) {
    return GameViews().Show(
        ViewConfigID::QuestionPopup,
        QuestionPopupViewControllerData(std::move(question), Localize(Tables::UI, "Key_Yes"),
                                        Localize(Tables::UI, "Key_No"), std::move(onYes), std::move(onNo)));
}

}  // namespace Veldra::Views
