/*
 * Plays a click sound ahead of the listeners that views add, and changes a button's look with its
 * state. The click event is reached through SoundFirstClicks, which puts the sound in on first
 * use, so a listener added before the object wakes still comes second. The two derived buttons add
 * their looks on top: one fades when it cannot be used, the other recolours when it is selected.
 */
#include "framework/widgets/button_views.h"

#include "framework/general_sounds_model.h"
#include "framework/models/models_holder.h"
namespace Veldra::Views {

VELDRA_TYPE(ButtonView);
VELDRA_TYPE(TabsButtonView);

void ClickingButton::Describe(Schema<ClickingButton>& schema) {
    schema.Link(VELDRA_MEMBER(ClickingButton, button));
    schema.Link(VELDRA_MEMBER(ClickingButton, text));
}

Event<>& ClickingButton::SoundFirstClicks() {
    // The flag lets the sound in once, whether Awake or a listener comes first. If a view adds A
    // before Awake, the event holds the sound, then A, and Awake changes nothing.
    if (!std::exchange(soundAdded, true)) button->OnClick.Add(this, &ClickingButton::PlayClickSound);
    return button->OnClick;
}

void ClickingButton::RemoveAllListeners() {
    // Going through SoundFirstClicks sets the flag on an unused button too, or the next line would
    // add the sound twice. Clear also takes the sound out while the flag stays true, so it has to
    // be added back by hand.
    SoundFirstClicks().Clear();
    SoundFirstClicks().Add(this, &ClickingButton::PlayClickSound);
}

void ClickingButton::PlayClickSound() {
    // Without models there is no sound, but the listeners after it still get their click.
    if (!Models::ModelsHolder::Instance || !GameModels().generalSoundsModel) return;
    GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::buttonClick);
}

void ButtonView::Describe(Schema<ButtonView>& schema) {
    schema.Base<ClickingButton>();
    schema.Link(VELDRA_MEMBER(ButtonView, canvasGroup));
    schema.Field(VELDRA_MEMBER(ButtonView, normalAlpha));
    schema.Field(VELDRA_MEMBER(ButtonView, disabledAlpha));
}

void ButtonView::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
    canvasGroup->SetAlpha(interactable ? normalAlpha : disabledAlpha);
}

void TabsButtonView::Describe(Schema<TabsButtonView>& schema) {
    schema.Base<ClickingButton>();
    schema.Link(VELDRA_MEMBER(TabsButtonView, backgound));
    schema.Field(VELDRA_MEMBER(TabsButtonView, iconImage));
    schema.Field(VELDRA_MEMBER(TabsButtonView, normalBGColor));
    schema.Field(VELDRA_MEMBER(TabsButtonView, selectedBGColor));
    schema.Field(VELDRA_MEMBER(TabsButtonView, normalIconColor));
    schema.Field(VELDRA_MEMBER(TabsButtonView, selectedIconColor));
    schema.Field(VELDRA_MEMBER(TabsButtonView, normalTextColor));
    schema.Field(VELDRA_MEMBER(TabsButtonView, selectedTextColor));
}

void TabsButtonView::SetIsSelected(bool selected) {
    // The background, icon and caption are each optional here; the state is kept even when none of
    // them is set.
    if (backgound) backgound->SetColor(selected ? selectedBGColor : normalBGColor);
    if (iconImage) iconImage->SetColor(selected ? selectedIconColor : normalIconColor);
    if (text) text->SetColor(selected ? selectedTextColor : normalTextColor);
    isSelected = selected;
}

}  // namespace Veldra::Views
