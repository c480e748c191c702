#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/services/games_service.h"

namespace Veldra {

/// Exchanges the saved game with its copy on the games service. Of the two, the one with more played time wins.
class CloudSavesManager : public Component {
public:
    static constexpr const char* DefaultPlayTimeKey = "TotalPlayTime";
    static inline Ref<CloudSavesManager> Instance;

    static void Describe(Schema<CloudSavesManager>& schema);

    const std::string& TotalPlayTimePlayerPresKey() const { return totalPlayTimePlayerPresKey; }

    /// Uploads the saved game in memory, if the player is signed in.
    void SaveToCloud();
    /// Puts a cloud copy with more play in place of the stored slot. `OnLoadFromCloudComplete` follows in every case.
    void LoadFromCloud();

    Event<> OnLoadFromCloudComplete;

protected:
    void Awake() override;

private:
    using Status = SavedGameRequestStatus;
    using OpenResponse = Listener<Status, const SavedGameMetadata&>;

    void Open(const OpenResponse& response);
    void OnSaveResponse(Status status, const SavedGameMetadata& metadata, TimeSpan played);
    void OnSavedGameWritten(Status status);
    void OnLoadResponse(Status status, const SavedGameMetadata& metadata);
    void OnSavedGameDataRead(Status status, const std::string& bytes);
    void ReplaceStoredSlot(const std::string& bytes) const;
    TimeSpan LocalTimePlayed() const;

    std::string savesPlayerPresKey = "Save1";
    std::string totalPlayTimePlayerPresKey = DefaultPlayTimeKey;
    DataSource dataSource = DataSource::ReadCacheOrNetwork;
    ConflictResolutionStrategy conflictResolutionStrategy = ConflictResolutionStrategy::UseLongestPlaytime;
    TimeSpan cloudTotalTimePlayed;
    std::optional<Status> lastWritten;
};

}  // namespace Veldra
