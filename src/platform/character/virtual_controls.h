#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/component.h"

namespace Veldra {

enum class ButtonAction { Held, WentDown, WentUp };

/// Whether a button is pressed, and in which frame that last changed.
class ButtonState {
public:
    bool IsPressed() const { return pressed; }
    void Set(bool isPressed);
    /// A change is told only in the frame in which it happened.
    bool Answer(ButtonAction action) const;

private:
    bool pressed = false;
    int64_t frame = -1;
};

/// Something that answers for input names: an on-screen control, or logic that stands in for one.
class VirtualControl : public Component {
public:
    virtual bool GetButton(ButtonAction) const { return false; }
    virtual float GetAxis(std::string_view) const { return 0; }

protected:
    /// Answers for this name from now on, whenever the control is enabled.
    void Register(const std::string& inputName);
    /// The same for a button, which must have a name.
    void RegisterButton(const std::string& inputName);
};

/// A control that answers for a horizontal and a vertical axis.
class VirtualAxis : public VirtualControl {
public:
    static void Describe(Schema<VirtualAxis>& schema);

protected:
    void Awake() override;
    /// The part of a vector that an input name asks for.
    float Along(std::string_view name, Vec2 vector) const { return name == horizontalInputName ? vector.x : vector.y; }

private:
    std::string horizontalInputName, verticalInputName;
};

/// Finds the control behind an input name.
class VirtualControlsManager : public System {
public:
    void Register(const std::string& inputName, VirtualControl& control);
    /// The enabled control that registered last, or none.
    const VirtualControl* Find(std::string_view inputName) const;

private:
    struct Entry {
        std::string inputName;
        Ref<VirtualControl> control;
    };

    std::vector<Entry> entries;
};

}  // namespace Veldra
