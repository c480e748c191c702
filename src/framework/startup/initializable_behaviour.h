#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// Prepares one thing that the main scene needs, and tells the start scene's gate when it is done.
class InitializableBehaviour : public Component {
public:
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { SetAndRaiseIfChanged(isInitialized, value, OnInitializedChanged); }

    /// Whether it waits for the player's consent, which the gate's watchdog never cuts short.
    virtual bool IsConsentRequest() const { return false; }

    Event<> OnInitializedChanged;

private:
    bool isInitialized = false;
};

}  // namespace Veldra
