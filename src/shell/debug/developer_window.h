/*
 * Declares the developer window as a view that holds the controls and raises events, and a
 * controller that gives them their effect.
 */
#pragma once

#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"
#include "platform/ui/controls/slider.h"

namespace Veldra::Views {

/// One item in the developer window.
class AddItemEntryView : public Component {
public:
    static void Describe(Schema<AddItemEntryView>& schema);

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<ButtonView> Add1Button, Add10Button;
};

/// Commands for testing, reachable in development builds only. It does not pause the game.
class DebugCommandsView : public ClosableViewBase {
public:
    static void Describe(Schema<DebugCommandsView>& schema);

    // The amount is passed on as it comes, so a negative number reaches the listeners too.
    void AddCoins(int coins) { OnAddCoins.Raise(coins); }
    void AddExperience(int experience) { OnAddExperience.Raise(experience); }

    Ref<TabsButtonView> commandsButton, itemsButton;
    Ref<GameObject> commandsTab, itmesTab;
    Ref<Toggle> immunityToggle;
    Ref<Slider> dayTimeSlider;
    Ref<Button> teleporStart, teleporMid, teleporShip, teleporSwamp, teleporMine, teleporTemple, teleporBridge;
    // The controller matches the rows to the item definitions when the items tab opens, then fills
    // them by index, so the order here is the order on screen.
    std::vector<Ref<AddItemEntryView>> addItemEntryViews;
    Event<int> OnAddCoins;
    Event<int> OnAddExperience;
};

class DebugCommandsViewController : public ViewControllerBase<DebugCommandsView> {
protected:
    void Show() override;
    void Update() override;

private:
    enum class Tab { Commands, Items };

    void ConnectTeleports();
    // Choosing the tab that is already open is not ignored: it refreshes the contents.
    void SelectTab(Tab tab);
    void FillItems();
};

}  // namespace Veldra::Views
