#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/services/games_service.h"
#include "platform/storage/saved_game.h"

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
    /// Puts a cloud copy with more play in place of the stored slot, or any readable one when no stored game could be
    /// read. `OnLoadFromCloudComplete` follows in every case.
    void LoadFromCloud();

    /// The cloud's form of a saved game's text; nothing, with an error in the log, when it cannot be written.
    static std::optional<std::string> SerializeSaveData(const std::string& text);
    /// The text back; nothing for absent or empty bytes, and, with an error in the log, for unreadable ones.
    static std::optional<std::string> DeserializeSaveData(const std::string& bytes);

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
    void ReplaceStoredSlot(const std::string& bytes);
    TimeSpan LocalTimePlayed() const;
    void SetLocalTimePlayed(TimeSpan played) const;
    /// A saved game whose play time cannot be read counts its backup's, when the backup holds the same game or a
    /// readable one, and is otherwise kept whatever the cloud copy claims. Either is said in the log.
    void RepairLocalTimePlayed();
    /// A backup of a game with more play than the stored one stays the backup through this run's saves.
    void KeepARicherBackup() const;
    /// Marks a stored game whose play time was lost, from then until a cloud copy has been compared with it.
    std::string UnknownPlayTimeKey() const;
    void ForgetUnknownPlayTime();
    /// The stored slot as a saved game, whatever its version; nothing when it holds none.
    std::optional<SavedGame> StoredGame() const;
    /// Whether the stored slot holds a game worth keeping: one with a readable record, or one of a newer version.
    bool HasStoredGame() const;

    std::string savesPlayerPresKey = "Save1";
    std::string totalPlayTimePlayerPresKey = DefaultPlayTimeKey;
    DataSource dataSource = DataSource::ReadCacheOrNetwork;
    ConflictResolutionStrategy conflictResolutionStrategy = ConflictResolutionStrategy::UseLongestPlaytime;
    TimeSpan cloudTotalTimePlayed;
    /// Found at this launch's download: a copy that holds no game may be written over whatever play it claims, and
    /// one of a newer version never is.
    bool cloudCopyIsUnreadable = false;
    bool cloudCopyIsNewer = false;
    /// The stored game's play time could not be read, nor taken from the backup, and no cloud copy has been compared
    /// with it since.
    bool localTimeIsUnknown = false;
    std::optional<Status> lastWritten;
};

}  // namespace Veldra
