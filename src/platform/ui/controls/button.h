#pragma once

#include "platform/scene/call_list.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_component.h"

namespace Veldra {

/// Base of the controls: it darkens while pressed, and ignores touches while it or a group above it is locked.
class Selectable : public UiComponent, public IPressHandler {
public:
    static void Describe(Schema<Selectable>& schema);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool AcceptsInput() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override { ShowState(false); }
    /// A tap that the control accepts.
    virtual void Tapped() {}

private:
    void ShowState(bool pressed);

    bool interactable = true;
    float pressedShade = 0.78f;
    float lockedShade = 0.65f;
};

class Button : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    /// The calls set in content come after these listeners, because they often close the view.
    Event<> OnClick;

protected:
    void Tapped() override;

private:
    CallList onClick;
};

class Toggle : public Selectable {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Event<bool> OnValueChanged;

protected:
    void OnEnable() override;
    void Tapped() override { SetIsOn(!isOn); }

private:
    bool isOn = false;
    /// Active only in their state.
    Ref<GameObject> whenOn, whenOff;
};

}  // namespace Veldra
