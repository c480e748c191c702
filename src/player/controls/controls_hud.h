#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/inventory/item.h"

namespace Veldra {
class Button;
class CanvasGroup;
class Image;
class MyVirtualButton;
class Sprite;
}  // namespace Veldra

namespace Veldra::Views {

/// The face of the attack button: what is held, and how worn it is.
class AttackButtonView : public Component {
public:
    static void Describe(Schema<AttackButtonView>& schema);

    /// None shows the default icon.
    void SetIcon(const Sprite* icon);
    void SetDurability(float share, Color color);

private:
    Ref<Image> durabilityFillImage, weaponIconImage;
    const Sprite* defaultIcon = nullptr;
};

/// The on-screen controls: joystick, look pad, and the attack, jump and run buttons.
class ControllButtonsView : public ViewBase {
public:
    static void Describe(Schema<ControllButtonsView>& schema);

    void SetStamina(float share);
    void SetRunning(bool running);
    void SetCanJump(bool canJump);
    void SetWeapon(const Sprite* icon, float durability);
    /// Faded controls can still be touched.
    void SetFaded(bool faded);
    void SetRunAndAttackShown(bool shown);

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> staminaFillImage, runButtonImage;
    Color inactiveRunButtonColor = Colors::White;
    Color activeRunButtonColor = Colors::Green;
    Ref<Button> jumpButton;
    Ref<MyVirtualButton> jumpVirtualButton;
    Ref<AttackButtonView> attackButtonView;
    /// From broken to new.
    std::vector<Color> durabilityGradient{Colors::White};
    Ref<GameObject> runButtonObject;
};

class ControllButtonsViewController : public ViewControllerBase<ControllButtonsView> {
    void Show() override;
    void Hide() override { Watch(nullptr); }
    void ShowStamina();
    void ShowRunning();
    void ShowJump();
    void FindWeapon();
    void Watch(ItemPtr item);
    void ShowWeapon();

    Ref<ItemCollection> equippedWeaponCollection;
    ItemPtr weapon;
};

}  // namespace Veldra::Views
