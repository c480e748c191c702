/*
 * Waits half the delay, looks up one UI string only for the effect of the lookup, waits the other
 * half and then reports itself done: about 2 seconds in all with the default of 1.
 */
#include "framework/startup/localization_initialization.h"

#include "platform/localization/localization.h"

namespace Veldra {

VELDRA_TYPE(LocalizationInitialization);

void LocalizationInitialization::Describe(Schema<LocalizationInitialization>& schema) {
    schema.Field(VELDRA_MEMBER(LocalizationInitialization, halfLoadDelay));
}

Routine LocalizationInitialization::WarmUp() {
    co_await Seconds(halfLoadDelay);
    Localize(Tables::UI, "Key_Inventory");
    co_await Seconds(halfLoadDelay);
    SetIsInitialized(true);
}

}  // namespace Veldra
