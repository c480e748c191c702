#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/character/virtual_controls.h"
#include "platform/core/math.h"
#include "platform/input/key.h"

namespace Veldra {

namespace InputNames {
inline constexpr std::string_view Horizontal = "Horizontal", Vertical = "Vertical";
inline constexpr std::string_view LookX = "Mouse X", LookY = "Mouse Y";
inline constexpr std::string_view Attack = "Fire1", Tap = "Fire3", Use = "Fire5";
inline constexpr std::string_view Jump = "Jump", Run = "Run";
}  // namespace InputNames

enum class LookVectorMode {
    /// The look axes are the look vector.
    Raw,
    /// Someone else sets it every frame.
    Manual,
};

/// The player's input by name. Virtual controls answer first; an axis without one is read from the device.
/// Everything reads as idle while gameplay input is switched off.
class PlayerInput : public Component {
public:
    static void Describe(Schema<PlayerInput>& schema);

    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const { return Button(name, ButtonAction::Held); }
    bool GetButtonDown(std::string_view name) const { return Button(name, ButtonAction::WentDown); }
    /// The keys of an axis, or for the look axes the pixels that a captured mouse moved.
    float DeviceAxis(std::string_view name) const;

    bool IsGameplayInputEnabled() const { return gameplayInputEnabled; }

    /// Desktop mode: the mouse looks around, and is no finger.
    bool DisableCursor() const { return disableCursor; }
    void SetDisableCursor(bool disable) { disableCursor = disable; }

    LookVectorMode GetLookVectorMode() const { return lookVectorMode; }
    /// How fast the view turns, in degrees a second: x to the right, y upwards.
    Vec2 CurrentLookVector() const;
    void SetCurrentLookVector(Vec2 vector) { manualLookVector = vector; }

private:
    struct KeyAxis {
        static void Describe(Schema<KeyAxis>& schema);

        std::vector<Key> negative, positive;
    };

    void OnEnable() override;
    void EnableGameplayInput(bool enable) { gameplayInputEnabled = enable; }
    bool Button(std::string_view name, ButtonAction action) const;

    std::map<std::string, KeyAxis, std::less<>> keyAxes;
    LookVectorMode lookVectorMode = LookVectorMode::Raw;
    bool disableCursor = false;

    bool gameplayInputEnabled = true;
    Vec2 manualLookVector;
};

}  // namespace Veldra
