#pragma once

#include "framework/models/models_holder.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

struct PlayerDeathData {
    static void Describe(Schema<PlayerDeathData>& schema) {
        schema.Field(VELDRA_MEMBER(PlayerDeathData, videoResurrectUsed));
    }

    bool videoResurrectUsed = false;
};

/// What dying costs, and the two ways back: a restart at the start point, or a resurrection on the spot bought with
/// coins. The penalties are taken by those who listen to `OnRestart`.
class PlayerDeathModel : public Saved<PlayerDeathData> {
public:
    static void Describe(Schema<PlayerDeathModel>& schema);

    void Restart() { OnRestart.Raise(); }
    void Resurect() { OnResurrect.Raise(); }

    /// A share of what the next level asks, but never more than the player has gathered towards it.
    int GetExperiencePenalty() const;

    Vec3 RestartPlayerPosition() const { return restartPlayerPosition; }
    float ExperienceRelativePenalty() const { return experienceRelativePenalty; }
    float EquipmentDurabilityRelativePenalty() const { return equipmentDurabilityRelativePenalty; }
    float ResurectInvulnerabilityTime() const { return resurectInvulnerabilityTime; }
    bool VideoResurrectUsed() const { return data.videoResurrectUsed; }

    Event<> OnRestart;
    Event<> OnResurrect;

private:
    Vec3 restartPlayerPosition;
    float experienceRelativePenalty = 0.2f;
    float equipmentDurabilityRelativePenalty = 0.2f;
    float resurectInvulnerabilityTime = 3;
};

}  // namespace Veldra::Models
