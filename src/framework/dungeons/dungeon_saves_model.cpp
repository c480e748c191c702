/*
 * Keeps a reset time and a nested scene flag for each dungeon scene. Getters use `FindEntry` and
 * never add to the saved list; setters use `FindOrAddEntry`, so a scene gets its entry the first
 * time something is set for it. `OnApplied` pulls in reset times that lie too far ahead.
 */
#include "framework/dungeons/dungeon_saves_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(DungeonSavesModel, dungeonSavesModel);

void DungeonSaveData::Describe(Schema<DungeonSaveData>& schema) {
    schema.Field(VELDRA_MEMBER(DungeonSaveData, dungeonSceneIndex));
    schema.Field(VELDRA_MEMBER(DungeonSaveData, resetTimeTicks));
    schema.Field(VELDRA_MEMBER(DungeonSaveData, isNeedResetNestedScene));
}

void DungeonSavesData::Describe(Schema<DungeonSavesData>& schema) {
    schema.Field(VELDRA_MEMBER(DungeonSavesData, dungeonSaves));
}

void DungeonSavesModel::Describe(Schema<DungeonSavesModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(DungeonSavesModel, dungeonResetTimeSec));
}

bool DungeonSavesModel::IsDungeonFresh(int sceneIndex) const {
    const DungeonSaveData* entry = FindEntry(sceneIndex);
    // An entry created only to hold the nested scene flag has 0 ticks, a moment long past, so its
    // dungeon still counts as fresh.
    return !entry || DateTime(entry->resetTimeTicks) < DateTime::Now();
}

DateTime DungeonSavesModel::GetDungeonResetDateTime(int sceneIndex) const {
    const DungeonSaveData* entry = FindEntry(sceneIndex);
    return entry ? DateTime(entry->resetTimeTicks) : DateTime();
}

void DungeonSavesModel::SetDungeonResetDateTime(int sceneIndex, DateTime time) {
    FindOrAddEntry(sceneIndex).resetTimeTicks = time.Ticks();
}

bool DungeonSavesModel::GetIsNeedResetNestedScene(int sceneIndex) const {
    const DungeonSaveData* entry = FindEntry(sceneIndex);
    return entry && entry->isNeedResetNestedScene;
}

void DungeonSavesModel::SetIsNeedResetNestedScene(bool isNeeded, int sceneIndex) {
    FindOrAddEntry(sceneIndex).isNeedResetNestedScene = isNeeded;
}

void DungeonSavesModel::OnApplied() {
    // A reset further off than the whole wait means that the clock was set back; the wait is never longer.
    const DateTime latest = DateTime::Now().AddSeconds(dungeonResetTimeSec);
    // With the default wait of 36000 seconds, or 10 hours, and a clock that now says 08:00, a
    // reset due at 20:00 moves to 18:00, while one due at 15:00 stays.
    for (DungeonSaveData& entry : data.dungeonSaves)
        entry.resetTimeTicks = std::min(entry.resetTimeTicks, latest.Ticks());
}

const DungeonSaveData* DungeonSavesModel::FindEntry(int sceneIndex) const {
    const auto found = std::ranges::find(data.dungeonSaves, sceneIndex, &DungeonSaveData::dungeonSceneIndex);
    return found == data.dungeonSaves.end() ? nullptr : &*found;
}

// The reference points into the vector, and adding another entry may move the elements, so use it
// at once and do not keep it.
DungeonSaveData& DungeonSavesModel::FindOrAddEntry(int sceneIndex) {
    const auto found = std::ranges::find(data.dungeonSaves, sceneIndex, &DungeonSaveData::dungeonSceneIndex);
    if (found != data.dungeonSaves.end()) return *found;
    return data.dungeonSaves.emplace_back(DungeonSaveData{.dungeonSceneIndex = sceneIndex});
}

}  // namespace Veldra::Models
