/*
 * Joins the talents model to the rest of the player. While enabled it supplies the two answers the
 * model cannot give alone, free points and whether a talent can be raised, because both need the
 * leveling model. Whenever the spent points change, it reads the bonuses back from the talents
 * model and writes them into the health, attack, stamina, critical, fall damage, armour and
 * movement code.
 */
#include "framework/controllers/controller_base.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/movement_abilities.h"
#include "player/damage/combat_models.h"
#include "player/leveling/leveling.h"
#include "player/movement/player_placement.h"
#include "player/talents/talents.h"
#include "player/vitals/movement_settings.h"
#include "player/vitals/vitals.h"

namespace Veldra::Controllers {

using Models::AttributeType;

/// Answers which talents can be learned, and pushes what the learned ones give into the player's numbers.
class PlayerAttributesController : public ControllerBase {
protected:
    void OnEnable() override {
        Listen(Talents().OnSpendedPointsChanged, this, &PlayerAttributesController::ApplyBonuses);
        Talents().OnGetAvailableFreePoints.Bind(this, &PlayerAttributesController::FreePoints);
        Talents().OnCanUpgradeAttribute.Bind(this, &PlayerAttributesController::CanUpgrade);
        // Applies the bonuses once without waiting for a change in points, one frame after
        // enabling.
        StartRoutine(ApplyBonusesNextFrame());
    }

    // The model's delegates are bound to this object, so they must not outlive its enabled time.
    void OnDisable() override {
        Talents().OnGetAvailableFreePoints.Unbind();
        Talents().OnCanUpgradeAttribute.Unbind();
    }

private:
    static constexpr int JumpAbilityIndex = 0;
    static constexpr int IncreasedSpeedAbilityIndex = 7;

    static Models::PlayerAttributesModel& Talents() { return *GameModels().playerAttributesModel; }
    static float Bonus(AttributeType type) { return Talents().GetAttributeBonusValue(type); }
    static bool IsLearned(AttributeType type) { return Talents().GetSpendedPoints(type) > 0; }

    // Nothing stores the free points; they are derived on each call. With 10 points granted by
    // leveling and 7 spent, 3 are free.
    int FreePoints() const {
        return GameModels().levelingModel->GetAllAttributePoints() - Talents().GetAllSpendedAttributesPoints();
    }

    // The points spent are also the index of the next level: with 2 spent, levelsData[2] describes
    // the third level. The test against LevelCount must stay ahead of that access, since a fully
    // learned talent has no such entry.
    bool CanUpgrade(AttributeType type) const {
        const Models::AttributeLevelsData* talent = Talents().FindDefinition(type);
        const int points = Talents().GetSpendedPoints(type);
        return talent && points < talent->LevelCount() &&
               GameModels().levelingModel->PlayerLevel() >= talent->levelsData[points].openPlayerLevel;
    }

    Routine ApplyBonusesNextFrame() {
        co_await NextFrame();
        ApplyBonuses();
    }

    // Each setter receives the whole bonus, not a difference, so running this again does not add
    // up, and after a reset the zeros take the old bonuses away.
    void ApplyBonuses() {
        using enum AttributeType;
        const Models::ModelsHolder& models = GameModels();
        models.playerHealthModel->SetPlayerAttributesBonus(Bonus(Health));
        models.playerAttackBonusesModel->SetPlayerAttributesMeleeAttackBonus(Bonus(MeleeAttack));
        models.playerAttackBonusesModel->SetPlayerAttributesRangeAttackBonus(Bonus(RangeAttack));
        models.playerAttackBonusesModel->SetPlayerAttributesMagicAttackBonus(Bonus(MagicAttack));
        models.playerStaminaModel->SetPlayerAttributesBonus(Bonus(Stamina));
        models.playerAttackCriticalModel->SetPlayerAttributesCriticalChanceBonus(Bonus(CritChance));
        // Acrobatics works as a switch, here for the fall height and in ApplyAbilities for the
        // jump force; its bonus value is not read.
        models.playerFallDamageModel->SetIncreasedDamageHeightOn(IsLearned(Acrobatics));
        models.playerArmorModel->SetAttributArmorBonus(Bonus(Armor));
        ApplyAbilities(PlayerLocomotion());
    }

    static void ApplyAbilities(CharacterLocomotion& locomotion) {
        locomotion.TrySetAbilityActive(locomotion.GetAbility<SpeedChange>(IncreasedSpeedAbilityIndex),
                                       IsLearned(AttributeType::IncreasedMoveSpeed));
        // A character without this ability is left alone. Otherwise the force is set in both
        // cases, so that a reset brings the normal jump back.
        if (Jump* jump = locomotion.GetAbility<Jump>(JumpAbilityIndex)) {
            const Models::PlayerJumpModel& forces = *GameModels().playerJumpModel;
            jump->SetForce(IsLearned(AttributeType::Acrobatics) ? forces.IncreasedJumpForce()
                                                                : forces.NormalJumpForce());
        }
    }
};

VELDRA_TYPE(PlayerAttributesController);

}  // namespace Veldra::Controllers
