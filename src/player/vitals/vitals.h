#pragma once

#include "framework/models/models_holder.h"
#include "platform/storage/saver.h"
#include "player/damage/damage.h"

// The five vitals. They store, clamp and announce; every drain and refill is a controller's work.
namespace Veldra::Models {

/// A saved value under a maximum that equipment and talents raise. The bonuses are not saved.
class VitalModel : public Saver {
public:
    float Value() const { return value; }
    float Maximum() const { return baseMaximum + equipmentBonus + playerAttributesBonus; }

    /// A larger maximum leaves the value as it is; a smaller one cuts it down.
    float EquipmentBonus() const { return equipmentBonus; }
    void SetEquipmentBonus(float bonus) { SetBonus(equipmentBonus, bonus); }
    float PlayerAttributesBonus() const { return playerAttributesBonus; }
    void SetPlayerAttributesBonus(float bonus) { SetBonus(playerAttributesBonus, bonus); }

    std::string RecordData() final;
    /// Does not clamp to the maximum, since the bonuses may not be back yet.
    void ApplyData(const std::string& text) final;
    bool Reads(const std::string& text) const final;

protected:
    /// `recordField` names the one field of the saved record.
    VitalModel(std::string_view recordField, float baseMaximum) : baseMaximum(baseMaximum), recordField(recordField) {}

    virtual void SetValue(float newValue) = 0;
    virtual void RaiseChanged() = 0;

    float value = 100;
    float baseMaximum;

private:
    void SetBonus(float& stored, float bonus);

    std::string_view recordField;
    float equipmentBonus = 0;
    float playerAttributesBonus = 0;
};

class PlayerHealthModel : public VitalModel, public IHealth {
public:
    static void Describe(Schema<PlayerHealthModel>& schema);

    PlayerHealthModel() : VitalModel("health", 0) {}

    float Health() const override { return value; }
    void SetHealth(float health) override { StoreHealth(value, health); }
    float FullHealth() const override { return Maximum(); }

private:
    void SetValue(float newValue) override { SetHealth(newValue); }
    void RaiseChanged() override { OnChanged.Raise(); }
};

/// A vital that can run out without killing at once.
class SupplyModel : public VitalModel {
public:
    /// Ignores the value it holds; announces any other, even one that clamps back to the same.
    void SetValue(float newValue) final;
    bool IsFull() const { return value == Maximum(); }
    bool IsZero() const { return value == 0; }

    Event<> OnChanged;

protected:
    explicit SupplyModel(std::string_view recordField) : VitalModel(recordField, 100) {}

private:
    void RaiseChanged() final { OnChanged.Raise(); }
};

/// A supply that goes down by itself.
class DrainingSupplyModel : public SupplyModel {
public:
    static void Describe(Schema<DrainingSupplyModel>& schema);

    float ReduceTimeStep() const { return reduceTimeStep; }
    float ReduceValue() const { return reduceValue; }

protected:
    using SupplyModel::SupplyModel;

private:
    float reduceTimeStep = 15;
    float reduceValue = 1;
};

class PlayerFoodModel : public DrainingSupplyModel {
public:
    static void Describe(Schema<PlayerFoodModel>& schema);

    PlayerFoodModel() : DrainingSupplyModel("food") {}

    float Food() const { return value; }
    void SetFood(float food) { SetValue(food); }
    float FullFood() const { return Maximum(); }
    void ResetFood() { SetValue(Maximum()); }
};

class PlayerWaterModel : public DrainingSupplyModel {
public:
    static void Describe(Schema<PlayerWaterModel>& schema);

    PlayerWaterModel() : DrainingSupplyModel("water") {}

    float Water() const { return value; }
    void SetWater(float water) { SetValue(water); }
    float FullWater() const { return Maximum(); }
    void ResetWater() { SetValue(Maximum()); }
};

class PlayerManaModel : public SupplyModel {
public:
    static void Describe(Schema<PlayerManaModel>& schema);

    PlayerManaModel() : SupplyModel("mana") {}

    float Mana() const { return value; }
    void SetMana(float mana) { SetValue(mana); }
    float FullMana() const { return Maximum(); }
};

class PlayerStaminaModel : public SupplyModel {
public:
    static void Describe(Schema<PlayerStaminaModel>& schema);

    PlayerStaminaModel() : SupplyModel("stamina") {}

    float Stamina() const { return value; }
    void SetStamina(float stamina) { SetValue(stamina); }
    float FullStamina() const { return Maximum(); }

    /// Points a second.
    float RunConsumptionSpeed() const { return runConsumptionSpeed; }
    /// Full bars a second.
    float RestoreSpeed() const { return restoreSpeed; }

    bool IsRuning() const { return isRuning; }
    void SetIsRuning(bool running);

    Event<> OnIsRunningChanged;

private:
    float runConsumptionSpeed = 50;
    float restoreSpeed = 10;
    bool isRuning = false;
};

}  // namespace Veldra::Models
