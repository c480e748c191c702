/*
 * Listens for granted experience and for a restart, and writes the outcome to LevelingModel. A
 * grant is spent in portions, each filling at most one level, until it is used up or the table has
 * no next level; what is left then is dropped.
 */
#include "framework/controllers/controller_base.h"
#include "framework/general_sounds_model.h"
#include "player/death/player_death_model.h"
#include "player/leveling/leveling.h"

namespace Veldra::Controllers {

/// Turns granted experience into levels, one at a time, and takes the penalty of a restart.
class LevelingController : public ControllerBase {
protected:
    void OnEnable() override {
        Listen(Leveling().OnAddExperience, this, &LevelingController::OnTryAddExperience);
        Listen(GameModels().playerDeathModel->OnRestart, this, &LevelingController::RestartExperiencePenalty);
    }

private:
    static Models::LevelingModel& Leveling() { return *GameModels().levelingModel; }

    void OnTryAddExperience(int exp) {
        while (exp > 0 && !Leveling().IsLastLevel()) exp = AddExperience(exp, *Leveling().TryGetNexLevelInfo());
    }

    /// Spends points on reaching the next level, and answers how many are left.
    static int AddExperience(int exp, const Models::PlayerLevelInfo& next) {
        // With 450 of 500 gathered and 200 granted, 50 are added and 150 go to the next round. If
        // more is stored than the level takes, say 600 of 500, added is -100, and the surplus
        // returns to the grant.
        const int added = std::min(exp, next.experience - Leveling().PlayerExperience());
        Leveling().SetPlayerExperience(Leveling().PlayerExperience() + added);
        if (Leveling().PlayerExperience() >= next.experience) {
            // Listeners of OnLevelChanged still read the old level's experience; those of
            // OnLevelUP read 0.
            Leveling().SetPlayerLevel(Leveling().PlayerLevel() + 1);
            Leveling().SetPlayerExperience(0);
            Leveling().LevelUP();
            GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::levelUp);
        }
        return SaturatingAdd(exp, -added);
    }

    void RestartExperiencePenalty() {
        const int penalty = GameModels().playerDeathModel->GetExperiencePenalty();
        Leveling().SetPlayerExperience(Leveling().PlayerExperience() - penalty);
    }
};

VELDRA_TYPE(LevelingController);

}  // namespace Veldra::Controllers
