/*
 * Implements the shared rules of the vitals: how bonuses move the maximum, how a value is saved
 * and restored, and how a change is announced. The base class does the bonus and record work and
 * leaves storing and announcing to its subclasses through SetValue and RaiseChanged. Each concrete
 * vital adds its own data key for the one inherited baseMaximum.
 */
#include "player/vitals/vitals.h"

namespace Veldra::Models {

VELDRA_MODEL(PlayerHealthModel, playerHealthModel);
VELDRA_MODEL(PlayerFoodModel, playerFoodModel);
VELDRA_MODEL(PlayerWaterModel, playerWaterModel);
VELDRA_MODEL(PlayerManaModel, playerManaModel);
VELDRA_MODEL(PlayerStaminaModel, playerStaminaModel);

void VitalModel::SetBonus(float& stored, float bonus) {
    // The new bonus is stored first, so Maximum() below already counts it. With a base of 100, a
    // bonus falling from 20 to 5 and a value of 115, the maximum becomes 105 and the value is cut
    // to 105.
    const float before = std::exchange(stored, bonus);
    if (bonus == before) return;
    if (bonus < before && value > Maximum()) SetValue(Maximum());
    RaiseChanged();
}

std::string VitalModel::RecordData() { return Json::MakeObject({{std::string(recordField), value}}).Dump(); }

// Writes the field directly, because SetValue may clamp: a saved 120 stays 120 even while
// Maximum() still gives 100. Unreadable text or a field that is no number changes nothing and
// announces nothing; a record without the field keeps the value but still announces.
void VitalModel::ApplyData(const std::string& text) {
    const auto record = Parse<std::map<std::string, Json>>(text);
    if (!record) return;
    if (const Json* field = FindIn(*record, std::string(recordField))) {
        const std::optional<float> saved = Parse<float>(field->Dump());
        if (!saved) return;
        // Below 0 a vital would never read as empty.
        value = std::max(*saved, 0.0f);
    }
    RaiseChanged();
}

// Stricter than ApplyData: a record that lacks the field does not count as readable.
bool VitalModel::Reads(const std::string& text) const {
    const std::optional<Json> record = Json::Parse(text);
    const Json* field = record && record->IsObject() ? record->Find(recordField) : nullptr;
    return field && ReadRecord<float>(field->Dump()).has_value();
}

void PlayerHealthModel::Describe(Schema<PlayerHealthModel>& schema) {
    schema.Base<VitalModel>();
    // Required because the health constructor passes 0 as its base maximum, where the supplies
    // start from 100.
    schema.Field("fullHealth", &PlayerHealthModel::baseMaximum).Required();
}

void SupplyModel::SetValue(float newValue) {
    // Compares with the unclamped request: at 100 of 100, asking for 130 passes this test, is
    // clamped back to 100 and is still announced.
    if (newValue == value) return;
    value = Clamp(newValue, 0, Maximum());
    OnChanged.Raise();
}

void DrainingSupplyModel::Describe(Schema<DrainingSupplyModel>& schema) {
    schema.Base<SupplyModel>();
    schema.Field(VELDRA_MEMBER(DrainingSupplyModel, reduceTimeStep));
    schema.Field(VELDRA_MEMBER(DrainingSupplyModel, reduceValue));
}

void PlayerFoodModel::Describe(Schema<PlayerFoodModel>& schema) {
    schema.Base<DrainingSupplyModel>();
    schema.Field("fullFood", &PlayerFoodModel::baseMaximum);
}

void PlayerWaterModel::Describe(Schema<PlayerWaterModel>& schema) {
    schema.Base<DrainingSupplyModel>();
    schema.Field("fullWater", &PlayerWaterModel::baseMaximum);
}

void PlayerManaModel::Describe(Schema<PlayerManaModel>& schema) {
    schema.Base<SupplyModel>();
    schema.Field("fullMana", &PlayerManaModel::baseMaximum);
}

void PlayerStaminaModel::Describe(Schema<PlayerStaminaModel>& schema) {
    schema.Base<SupplyModel>();
    schema.Field("fullStamina", &PlayerStaminaModel::baseMaximum);
    schema.Field(VELDRA_MEMBER(PlayerStaminaModel, runConsumptionSpeed));
    schema.Field(VELDRA_MEMBER(PlayerStaminaModel, restoreSpeed));
}

void PlayerStaminaModel::SetIsRuning(bool running) { SetAndRaiseIfChanged(isRuning, running, OnIsRunningChanged); }

}  // namespace Veldra::Models
