#pragma once

#include "framework/models/models_holder.h"

namespace Veldra::Models {

/// The engine's notifications as events, for objects that are not components.
class FrameEventsModel : public Component {
public:
    Event<> OnUpdate;
    Event<> OnFixedUpdate;
    Event<bool> OnApplicationFocusEvent;
    /// True when the application is sent to the background, false when it returns.
    Event<bool> OnOnApplicationPauseEvent;
    Event<> OnApplicationQuitEvent;

protected:
    void OnEnable() override;
    void FixedUpdate() override { OnFixedUpdate.Raise(); }
    void Update() override { OnUpdate.Raise(); }
};

}  // namespace Veldra::Models
