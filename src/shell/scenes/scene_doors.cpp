/*
 * Moves the player through zones, either to another scene or to a point in the same one, and
 * checks the doors in content. While enabled, a recorder keeps its exits in the transition model's
 * list; an entrance gives that model a target scene and an exit id. Teleport does without the
 * model's transition and places the player directly. The content rule compares each entrance with
 * the exits its target scene records.
 */
#include "shell/scenes/scene_doors.h"

#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/scene/scenes.h"
#include "player/movement/player_placement.h"
#include "world/zones/detect_player_zone.h"

namespace Veldra {
namespace {

bool RecordsExit(const SceneAsset& scene, std::string_view exitId) {
    // An exit counts when a recorder lists it; one that merely stands in the scene is not found.
    for (const auto* recorder : scene.Root().GetComponentsInChildren<SceneExitRecorder>(Inactive::Include)) {
        for (const SceneExit* exit : recorder->AllSceneExits()) {
            if (exit && exit->ExitID() == exitId) return true;
        }
    }
    return false;
}

void CheckEntrancesLeadSomewhere(ContentCheck& check) {
    for (const SceneAsset* scene : check.GetContent().All<SceneAsset>()) {
        for (const auto* entrance : scene->Root().GetComponentsInChildren<SceneEntrance>(Inactive::Include)) {
            const SceneAsset* target = SceneAsset::Find(check.GetContent(), entrance->EntranceToSceneIndex());
            const std::string& exitId = entrance->TransitToExitID();
            // Tested first, because the search for the exit needs a scene. An empty exit id
            // passes, as content may leave it out.
            if (!target) {
                check.Error(*entrance, "entranceToSceneIndex", "no scene has this build index");
            } else if (!exitId.empty() && !RecordsExit(*target, exitId)) {
                check.Error(*entrance, "transitToExitID", fmt::format("that scene records no exit \"{}\"", exitId));
            }
        }
    }
}

}  // namespace

VELDRA_TYPE(SceneExit);
VELDRA_TYPE(SceneExitRecorder);
VELDRA_TYPE(SceneEntrance);
VELDRA_TYPE(Teleport);
VELDRA_CONTENT_RULE(CheckEntrancesLeadSomewhere);

void SceneExit::Describe(Schema<SceneExit>& schema) {
    schema.Field(VELDRA_MEMBER(SceneExit, exitID)).Required();
    schema.Field(VELDRA_MEMBER(SceneExit, exitPoint));
}

void SceneExitRecorder::Describe(Schema<SceneExitRecorder>& schema) {
    schema.Field(VELDRA_MEMBER(SceneExitRecorder, allSceneExits));
}

void SceneExitRecorder::OnEnable() {
    auto& exits = GameModels().sceneTransitionModel->CurrentSceneExits();
    // Added to the end, since other recorders share this list.
    exits.insert(exits.end(), allSceneExits.begin(), allSceneExits.end());
}

void SceneExitRecorder::OnDisable() {
    auto& exits = GameModels().sceneTransitionModel->CurrentSceneExits();
    // Takes out this recorder's own entries instead of clearing the list. If it holds a, b and c,
    // and this recorder listed a and b, c remains for whoever added it.
    for (const Ref<SceneExit>& exit : allSceneExits) {
        if (const auto found = std::find(exits.begin(), exits.end(), exit); found != exits.end()) exits.erase(found);
    }
}

void SceneEntrance::Describe(Schema<SceneEntrance>& schema) {
    schema.Field(VELDRA_MEMBER(SceneEntrance, entranceToSceneIndex)).Required();
    schema.Field(VELDRA_MEMBER(SceneEntrance, transitToExitID));
    schema.Link(VELDRA_MEMBER(SceneEntrance, detectPlayerZone)).Required();
}

void SceneEntrance::OnEnable() {
    Listen(detectPlayerZone->OnIsPlayerInZoneChanged, this, &SceneEntrance::CheckPlayerInZone);
    // The listener hears of later changes; this call covers a player who is already in the zone
    // when the entrance is enabled.
    CheckPlayerInZone();
}

void SceneEntrance::CheckPlayerInZone() {
    if (!detectPlayerZone->IsPlayerInZone()) return;
    GameModels().sceneTransitionModel->TransitScene(entranceToSceneIndex, transitToExitID);
}

void Teleport::Describe(Schema<Teleport>& schema) {
    schema.Field(VELDRA_MEMBER(Teleport, teleportPoint)).Required();
    schema.Link(VELDRA_MEMBER(Teleport, detectPlayerZone)).Required();
}

void Teleport::OnEnable() {
    const GameObject* player = GameModels().playerGO;
    // A player who stands in the zone as it is enabled must not be whisked off at once. The
    // position is tested directly, so the answer does not depend on the zone having noticed the
    // player yet.
    waitsForLeaving = player && detectPlayerZone->Contains(player->Position());
    Listen(detectPlayerZone->OnIsPlayerInZoneChanged, this, &Teleport::CheckPlayerInZone);
}

// After an enable with the player inside, a report of entry is ignored, leaving clears the flag,
// and the next entry teleports. If the player was outside, the first entry does.
void Teleport::CheckPlayerInZone() {
    if (!detectPlayerZone->IsPlayerInZone()) {
        waitsForLeaving = false;
        return;
    }
    if (waitsForLeaving) return;
    TeleportPlayer(teleportPoint->Position(), teleportPoint->Rotation());
}

}  // namespace Veldra
