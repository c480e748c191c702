/*
 * Registers the models behind the player's control settings and describes their fields to the
 * schema. The setters for sensitivity and for the wish to auto-attack write into saved data, and
 * other code reads them back through the models. Both auto-attack setters raise their event only
 * when the value really changes, so setting the same value twice is silent.
 */
#include "player/controls/controls_models.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(ControllsModel, ControllsModel);
VELDRA_MODEL(PlayerInputReferenceModel, playerInputReferenceModel);
VELDRA_MODEL(AutoAttackModel, autoAttackModel);

void ControllsData::Describe(Schema<ControllsData>& schema) { schema.Field(VELDRA_MEMBER(ControllsData, sensitivity)); }

void ControllsModel::Describe(Schema<ControllsModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(ControllsModel, minSensitivity));
    schema.Field(VELDRA_MEMBER(ControllsModel, maxSensitivity));
}

void ControllsModel::SetSensitivity(float value) {
    // Logs the value as it was asked for, before clamping.
    Log::Info("Set sensivity:{}", value);
    data.sensitivity = Clamp(value, minSensitivity, maxSensitivity);
}

void PlayerInputReferenceModel::Describe(Schema<PlayerInputReferenceModel>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerInputReferenceModel, playerInput)).Required();
}

void AutoAttackData::Describe(Schema<AutoAttackData>& schema) {
    schema.Field(VELDRA_MEMBER(AutoAttackData, useAutoAttack));
}

void AutoAttackModel::SetUseAutoAttack(bool value) {
    SetAndRaiseIfChanged(data.useAutoAttack, value, OnUseAutoAttackChanged);
}

// Kept outside the saved data, so it starts as false.
void AutoAttackModel::SetAutoAttackActive(bool value) {
    SetAndRaiseIfChanged(autoAttackActive, value, OnAutoAttackActiveChanged);
}

}  // namespace Veldra::Models
