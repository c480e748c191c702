#pragma once

#include "framework/startup/initializable_behaviour.h"

namespace Veldra {

/// Has the string tables loaded before anything needs them.
class LocalizationInitialization : public InitializableBehaviour {
public:
    static void Describe(Schema<LocalizationInitialization>& schema);

protected:
    void Start() override { StartRoutine(WarmUp()); }

private:
    Routine WarmUp();

    float halfLoadDelay = 1;
};

}  // namespace Veldra
