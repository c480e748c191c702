#pragma once

#include <string>

#include "framework/views/view_controller_base.h"

namespace Veldra {
class Label;
}

namespace Veldra::Views {

/// The texts come localised. Each callback is optional, and runs while the popup is still shown.
struct QuestionPopupViewControllerData : IDataViewController {
    QuestionPopupViewControllerData(std::string questionText, std::string yesButtonText, std::string noButtonText,
                                    Listener<> yesClickCallback = {}, Listener<> noClickCallback = {});

    std::string questionText, yesButtonText, noButtonText;
    Listener<> yesClickCallback, noClickCallback;
};

class QuestionPopupView : public ViewBase {
public:
    static void Describe(Schema<QuestionPopupView>& schema);

    Label& QuestionText() const;
    Label& YesButtonText() const;
    Label& NoButtonText() const;
    void YesClick() { OnYesClick.Raise(); }
    void NoClick() { OnNoClick.Raise(); }

    Event<> OnYesClick;
    Event<> OnNoClick;

private:
    Ref<Label> questionText, yesButtonText, noButtonText;
};

class QuestionPopupViewController : public ViewControllerBase<QuestionPopupView, QuestionPopupViewControllerData> {
protected:
    void Show() override;

private:
    void Answer(const Listener<>& callback);
};

/// Opens the question popup with the answers "Yes" and "No".
IView* AskYesOrNo(std::string question, Listener<> onYes, Listener<> onNo = {});

}  // namespace Veldra::Views
