#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

/// A button with a caption, which plays the click sound before any listener that a view adds.
class ClickingButton : public Component {
public:
    static void Describe(Schema<ClickingButton>& schema);

    /// What a tap raises, after the click sound. A view controller `Listen`s to it, so that its listeners end when
    /// its view is hidden and a second show does not add a second of each.
    IEvent<>& Clicks() { return SoundFirstClicks(); }

    template <class Owner, class Operation>
    void AddListener(Owner* owner, Operation operation) {
        SoundFirstClicks().Add(owner, std::move(operation));
    }
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        SoundFirstClicks().Remove(owner, method);
    }
    /// Leaves the click sound alone, and takes out every other listener, also those that other components added: for a
    /// button whose one listener is replaced each time it is set up, such as a row that is filled again, or that its
    /// window clears as it hides.
    void RemoveAllListeners();

    const std::string& Text() const { return text->Text(); }
    void SetText(std::string_view caption) { text->SetText(caption); }
    void PlayClickSound();

protected:
    void Awake() override { SoundFirstClicks(); }

    Ref<Button> button;
    Ref<Label> text;

private:
    /// The button's event with the sound in first place, also for a button that has not been active yet.
    Event<>& SoundFirstClicks();

    bool soundAdded = false;
};

class ButtonView : public ClickingButton {
public:
    static void Describe(Schema<ButtonView>& schema);

    bool Interactable() const { return button->Interactable(); }
    void SetInteractable(bool interactable);

private:
    Ref<CanvasGroup> canvasGroup;
    float normalAlpha = 1;
    float disabledAlpha = 0.5f;
};

/// A tab with a selected look.
class TabsButtonView : public ClickingButton {
public:
    static void Describe(Schema<TabsButtonView>& schema);

    const Sprite* Icon() const { return iconImage->GetSprite(); }
    void SetIcon(const Sprite* icon) { iconImage->SetSprite(icon); }
    bool IsSelected() const { return isSelected; }
    virtual void SetIsSelected(bool selected);

protected:
    Ref<Image> backgound;
    Ref<Image> iconImage;
    Color normalBGColor, selectedBGColor = Colors::Grey;
    Color normalIconColor, selectedIconColor = Colors::Grey;
    Color normalTextColor, selectedTextColor = Colors::Grey;
    bool isSelected = false;
};

}  // namespace Veldra::Views
