#pragma once

#include "platform/inventory/views/item_action_panel.h"
#include "platform/localization/localization.h"

namespace Veldra {
class Image;
}

namespace Veldra::Views {

/// An action button in the game's look: one action stands out by a picture of its own, and a locked one is greyed.
class MyActionButton : public ActionButton {
public:
    static void Describe(Schema<MyActionButton>& schema);

private:
    void SetButtonName(const std::string& name) override;
    void DoStateTransition(bool canInvoke) override;

    Ref<Image> buttonImage;
    StringKey<Tables::UI> overrideSpriteNameKey;
    const Sprite* overrideSprite = nullptr;
    const Sprite* defaultSprite = nullptr;
    Color normalTextColor;
    Color disabledTextColor = Colors::Grey;
};

}  // namespace Veldra::Views
