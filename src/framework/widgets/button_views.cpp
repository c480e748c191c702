#include "framework/widgets/button_views.h"

#include "framework/general_sounds_model.h"
#include "framework/models/models_holder.h"
namespace Veldra::Views {

VELDRA_TYPE(ButtonView);
VELDRA_TYPE(TabsButtonView);

void ClickingButton::Describe(Schema<ClickingButton>& schema) {
    schema.Link("button", &ClickingButton::button);
    schema.Link("text", &ClickingButton::text);
}

Event<>& ClickingButton::SoundFirstClicks() {
    if (!std::exchange(soundAdded, true)) button->OnClick.Add(this, &ClickingButton::PlayClickSound);
    return button->OnClick;
}

void ClickingButton::RemoveAllListeners() {
    SoundFirstClicks().Clear();
    SoundFirstClicks().Add(this, &ClickingButton::PlayClickSound);
}

void ClickingButton::PlayClickSound() {
    if (!Models::ModelsHolder::Instance || !GameModels().generalSoundsModel) return;
    GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::buttonClick);
}

void ButtonView::Describe(Schema<ButtonView>& schema) {
    schema.Base<ClickingButton>();
    schema.Link("canvasGroup", &ButtonView::canvasGroup);
    schema.Field("normalAlpha", &ButtonView::normalAlpha);
    schema.Field("disabledAlpha", &ButtonView::disabledAlpha);
}

void ButtonView::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
    canvasGroup->SetAlpha(interactable ? normalAlpha : disabledAlpha);
}

void TabsButtonView::Describe(Schema<TabsButtonView>& schema) {
    schema.Base<ClickingButton>();
    schema.Link("backgound", &TabsButtonView::backgound);
    schema.Field("iconImage", &TabsButtonView::iconImage);
    schema.Field("normalBGColor", &TabsButtonView::normalBGColor);
    schema.Field("selectedBGColor", &TabsButtonView::selectedBGColor);
    schema.Field("normalIconColor", &TabsButtonView::normalIconColor);
    schema.Field("selectedIconColor", &TabsButtonView::selectedIconColor);
    schema.Field("normalTextColor", &TabsButtonView::normalTextColor);
    schema.Field("selectedTextColor", &TabsButtonView::selectedTextColor);
}

void TabsButtonView::SetIsSelected(bool selected) {
    if (backgound) backgound->SetColor(selected ? selectedBGColor : normalBGColor);
    if (iconImage) iconImage->SetColor(selected ? selectedIconColor : normalIconColor);
    if (text) text->SetColor(selected ? selectedTextColor : normalTextColor);
    isSelected = selected;
}

}  // namespace Veldra::Views
