#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// Something that is used up and comes back after a delay on the wall clock, also while the game is closed.
class Spawner : public Component {
public:
    static void Describe(Schema<Spawner>& schema);

    /// The moment it comes back, in local date-time ticks; 0 is long past.
    int64_t RespawnTimeTicks() const { return respawnTimeTicks; }
    void SetRespawnTimeTicks(int64_t ticks) { respawnTimeTicks = ticks; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Spawns now or waits for the moment. Runs one frame after each enabling, when saved moments are in place.
    virtual void Init();
    /// For when the thing is used up; starts the whole delay over.
    virtual void StartRespawn();
    virtual void StartRespawnProcess();
    virtual Routine RespawnProcess(float respawnDelay);
    virtual void Spawn() = 0;
    void StopRespawnProcessRoutine();

    float respawnDelaySec = 60;

private:
    Routine InitNextFrame();

    int64_t respawnTimeTicks = 0;
    RoutineHandle respawnProcessRoutine;
};

}  // namespace Veldra
