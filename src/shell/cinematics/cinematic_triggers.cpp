/*
 * Plays short camera shots set off by a zone or by a puzzle mechanism. The two triggers listen
 * while enabled and decide when to call Play on their shared base, whose routine reports the
 * start, switches the camera on, waits and calls Finish. The base keeps two flags apart: shown
 * says that a shot was ever started, isPlaying that a start still awaits its finish.
 */
#include "framework/cinematics/cinematics_model.h"
#include "framework/models/models_holder.h"
#include "world/puzzles/puzzle_switches.h"
#include "world/zones/detect_player_zone.h"

namespace Veldra {

/// Shows the world through a virtual camera for a few seconds of real time.
class CinematicBase : public Component {
public:
    static void Describe(Schema<CinematicBase>& schema) {
        schema.Field(VELDRA_MEMBER(CinematicBase, virtualCamera)).Required();
        schema.Field(VELDRA_MEMBER(CinematicBase, cinematicTime));
    }

protected:
    explicit CinematicBase(float defaultTime) : cinematicTime(defaultTime) {}

    bool Shown() const { return shown; }

    void Play() {
        // Drops the wait of a shot still running, so that its Finish cannot cut the new one short.
        // With 5 seconds per shot, a replay at second 3 ends at second 8, not at second 5.
        StopAllRoutines();
        StartRoutine(PlayProcess());
        // Set at the start, so a shot that is cut short still counts as shown.
        shown = true;
    }

private:
    // Cut short, it must still hand the controls back.
    void OnDisable() override {
        StopAllRoutines();
        // Without the isPlaying test, disabling an idle trigger would report the finish of a shot
        // that it never started.
        if (isPlaying && !Engine::Current().IsShuttingDown()) Finish();
    }

    Routine PlayProcess() {
        isPlaying = true;
        GameModels().cinematicsModel->StartCinematic();
        virtualCamera->SetActive(true);
        co_await RealSeconds(cinematicTime);
        Finish();
    }

    void Finish() {
        isPlaying = false;
        // Finish can run while the scene is being taken down and the camera is already gone; the
        // model must hear of the end all the same.
        if (virtualCamera) virtualCamera->SetActive(false);
        GameModels().cinematicsModel->FinishCinematic();
    }

    Ref<GameObject> virtualCamera;
    float cinematicTime;
    bool shown = false;
    bool isPlaying = false;
};

/// Plays when the player first walks into a zone.
class TriggerCinematic : public CinematicBase {
public:
    TriggerCinematic() : CinematicBase(DefaultTime) {}

    static void Describe(Schema<TriggerCinematic>& schema) {
        schema.Base<CinematicBase>();
        schema.Link(VELDRA_MEMBER(TriggerCinematic, detectPlayerZone)).Required();
    }

private:
    static constexpr float DefaultTime = 3.5f;

    void OnEnable() override { Listen(detectPlayerZone->OnIsPlayerInZoneChanged, this, &TriggerCinematic::CheckZone); }

    void CheckZone() {
        // Leaving the zone raises the same event, so the zone has to be asked which way the player
        // went.
        if (!Shown() && detectPlayerZone->IsPlayerInZone()) Play();
    }

    Ref<DetectPlayerZone> detectPlayerZone;
};

/// Plays when a mechanism moves, to show the player what a puzzle has done.
class PuzzleMovingMechanismCinematic : public CinematicBase {
public:
    PuzzleMovingMechanismCinematic() : CinematicBase(DefaultTime) {}

    static void Describe(Schema<PuzzleMovingMechanismCinematic>& schema) {
        schema.Base<CinematicBase>();
        schema.Link(VELDRA_MEMBER(PuzzleMovingMechanismCinematic, puzzleMovingMechanism)).Required();
        schema.Field(VELDRA_MEMBER(PuzzleMovingMechanismCinematic, showOnce));
        schema.Field(VELDRA_MEMBER(PuzzleMovingMechanismCinematic, showWhenIsOn));
    }

private:
    static constexpr float DefaultTime = 5;

    void OnEnable() override {
        Listen(puzzleMovingMechanism->OnIsOnChanged, this, &PuzzleMovingMechanismCinematic::CheckMechanism);
    }

    void CheckMechanism() {
        if (showOnce && Shown()) return;
        // With the default settings, switching the mechanism off is passed over and does not use
        // up the single showing, since shown changes in Play alone. The next switch on still
        // plays.
        if (puzzleMovingMechanism->IsOn() == showWhenIsOn) Play();
    }

    Ref<PuzzleMovingMechanism> puzzleMovingMechanism;
    bool showOnce = true;
    bool showWhenIsOn = true;
};

VELDRA_TYPE(TriggerCinematic);
VELDRA_TYPE(PuzzleMovingMechanismCinematic);

}  // namespace Veldra
