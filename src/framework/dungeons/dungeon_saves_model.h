#pragma once

#include "platform/core/date_time.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

struct DungeonSaveData {
    static void Describe(Schema<DungeonSaveData>& schema);

    int dungeonSceneIndex = 0;
    /// The moment on the local wall clock from which it is due for a reset.
    int64_t resetTimeTicks = 0;
    bool isNeedResetNestedScene = false;
};

struct DungeonSavesData {
    static void Describe(Schema<DungeonSavesData>& schema);

    std::vector<DungeonSaveData> dungeonSaves;
};

/// When each dungeon scene comes back fresh.
class DungeonSavesModel : public Saved<DungeonSavesData> {
public:
    static void Describe(Schema<DungeonSavesModel>& schema);

    float DungeonResetTimeSec() const { return dungeonResetTimeSec; }

    /// True for one that was never entered, and once its reset time has passed.
    bool IsDungeonFresh(int sceneIndex) const;
    /// The zero date for one that was never entered.
    DateTime GetDungeonResetDateTime(int sceneIndex) const;
    void SetDungeonResetDateTime(int sceneIndex, DateTime time);

    bool GetIsNeedResetNestedScene(int sceneIndex) const;
    void SetIsNeedResetNestedScene(bool isNeeded, int sceneIndex);

private:
    void OnApplied() override;
    const DungeonSaveData* FindEntry(int sceneIndex) const;
    DungeonSaveData& FindOrAddEntry(int sceneIndex);

    float dungeonResetTimeSec = 36000;
};

}  // namespace Veldra::Models
