/*
 * Adds a special picture and a greyed caption to the platform's action button. Both overrides let
 * the base do its work first and then set their own part of the look.
 */
#include "items/actions/action_button.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

VELDRA_TYPE(MyActionButton);

void MyActionButton::Describe(Schema<MyActionButton>& schema) {
    schema.Base<ActionButton>();
    schema.Link(VELDRA_MEMBER(MyActionButton, buttonImage)).Required();
    schema.Field(VELDRA_MEMBER(MyActionButton, overrideSpriteNameKey)).Required();
    schema.Field(VELDRA_MEMBER(MyActionButton, overrideSprite));
    schema.Field(VELDRA_MEMBER(MyActionButton, defaultSprite));
    schema.Field(VELDRA_MEMBER(MyActionButton, normalTextColor));
    schema.Field(VELDRA_MEMBER(MyActionButton, disabledTextColor));
}

void MyActionButton::SetButtonName(const std::string& name) {
    ActionButton::SetButtonName(name);
    // The action is recognised by its caption, so the key is translated before comparing. The name
    // must come from the same table and language, or the default picture is used.
    buttonImage->SetSprite(name == Localize(Tables::UI, overrideSpriteNameKey.key) ? overrideSprite : defaultSprite);
}

void MyActionButton::DoStateTransition(bool canInvoke) {
    ActionButton::DoStateTransition(canInvoke);
    // Set after the base call, so this colour is the one that stays on the caption.
    text->SetColor(canInvoke ? normalTextColor : disabledTextColor);
}

}  // namespace Veldra::Views
