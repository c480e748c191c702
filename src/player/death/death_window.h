/*
 * Declares the death window's view, which turns button presses into events, and its controller,
 * which fills the texts and decides what is shown.
 */
#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

/// Offers a restart with its penalties, or a resurrection for coins.
class DeathView : public ViewBase {
public:
    static void Describe(Schema<DeathView>& schema);

    void RestartButton() { OnRestartButton.Raise(); }
    void ResurectCoinsButton() { OnResurectCoinsButton.Raise(); }

    // These labels and the objects below are marked required in `Describe`, and the controller
    // uses them without a null check.
    Ref<Label> penaltyText, resurrectCoinsPriceText;
    Ref<GameObject> resurrectCoinsButtonGO, resurrectVideoButtonGO;
    Event<> OnRestartButton;
    Event<> OnResurectCoinsButton;
};

class DeathViewController : public ViewControllerBase<DeathView> {
protected:
    void Show() override;
    void Hide() override;

private:
    void ShowPenalties();
};

}  // namespace Veldra::Views
