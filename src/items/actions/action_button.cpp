#include "items/actions/action_button.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

VELDRA_TYPE(MyActionButton);

void MyActionButton::Describe(Schema<MyActionButton>& schema) {
    schema.Base<ActionButton>();
    schema.Link("buttonImage", &MyActionButton::buttonImage).Required();
    schema.Field("overrideSpriteNameKey", &MyActionButton::overrideSpriteNameKey).Required();
    schema.Field("overrideSprite", &MyActionButton::overrideSprite);
    schema.Field("defaultSprite", &MyActionButton::defaultSprite);
    schema.Field("normalTextColor", &MyActionButton::normalTextColor);
    schema.Field("disabledTextColor", &MyActionButton::disabledTextColor);
}

void MyActionButton::SetButtonName(const std::string& name) {
    ActionButton::SetButtonName(name);
    buttonImage->SetSprite(name == Localize(Tables::UI, overrideSpriteNameKey.key) ? overrideSprite : defaultSprite);
}

void MyActionButton::DoStateTransition(bool canInvoke) {
    ActionButton::DoStateTransition(canInvoke);
    text->SetColor(canInvoke ? normalTextColor : disabledTextColor);
}

}  // namespace Veldra::Views
