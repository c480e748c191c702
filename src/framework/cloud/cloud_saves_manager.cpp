#include "framework/cloud/cloud_saves_manager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"
#include "platform/storage/nrbf.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_system.h"
#include "platform/storage/saver_index.h"

namespace Veldra {
namespace {

constexpr const char* SavedGameName = "save_0";

/// Whether a slot's saved game is worth keeping: one with a record that the game reads, or one of a newer version.
bool IsWorthKeeping(const std::optional<SavedGame>& game) {
    return game && Engine::Get<SaverIndex>().HoldsAGame(*game);
}

/// The seconds of play that a preference holds, if it holds a number that can be: finite, not below zero, and within
/// what the play-time counter's float keeps.
std::optional<double> PlayTimeIn(const Json& value) {
    if (!value.IsNumber()) return std::nullopt;
    const double seconds = value.AsNumber();
    if (!std::isfinite(seconds) || seconds < 0 || seconds > std::numeric_limits<float>::max()) return std::nullopt;
    return seconds;
}

/// Makes a request of the games service, which `response` hears the first answer to. A request that throws is
/// answered as an internal error.
template <class Payload, class Request>
void Ask(Listener<SavedGameRequestStatus, const Payload&> response, Request request) {
    auto answer = FirstAnswer(std::move(response));
    try {
        request(*Services().games, answer);
    } catch (const std::exception&) {
        Log::CurrentException("The games service");
        answer(SavedGameRequestStatus::InternalError, Payload{});
    }
}

}  // namespace

VELDRA_TYPE(CloudSavesManager);

void CloudSavesManager::Describe(Schema<CloudSavesManager>& schema) {
    schema.Field(VELDRA_MEMBER(CloudSavesManager, savesPlayerPresKey));
    schema.Field(VELDRA_MEMBER(CloudSavesManager, totalPlayTimePlayerPresKey));
    schema.Field(VELDRA_MEMBER(CloudSavesManager, dataSource));
    schema.Field(VELDRA_MEMBER(CloudSavesManager, conflictResolutionStrategy));
}

void CloudSavesManager::Awake() {
    if (!ClaimInstance(Instance, this)) return Destroy(&Owner());
    Engine::Get<Scenes>().KeepAcrossLoads(Owner());
    // Here, not at the download: the play counter reads the play time when the main scene comes, signed in or not.
    RepairLocalTimePlayed();
    KeepARicherBackup();
}

TimeSpan CloudSavesManager::LocalTimePlayed() const {
    return TimeSpan::FromSeconds(Engine::Get<Preferences>().GetFloat(totalPlayTimePlayerPresKey));
}

void CloudSavesManager::SetLocalTimePlayed(TimeSpan played) const {
    const double seconds = std::clamp(played.TotalSeconds(), 0.0, double(std::numeric_limits<float>::max()));
    Engine::Get<Preferences>().SetFloat(totalPlayTimePlayerPresKey, static_cast<float>(seconds));
}

void CloudSavesManager::RepairLocalTimePlayed() {
    Preferences& preferences = Engine::Get<Preferences>();
    const std::string& key = totalPlayTimePlayerPresKey;
    // Without a game to keep, its play time does not matter: `LoadFromCloud` counts none.
    if (!HasStoredGame()) return;
    if (preferences.GetInt(UnknownPlayTimeKey()) != 0) {
        // Counted afresh since it was lost, it would let any cloud copy of more play replace the game.
        localTimeIsUnknown = true;
        return Log::Warning(
            "The saved game's play time is still unknown, as no cloud copy has been compared with it; the saved game "
            "is kept, whatever play the cloud copy claims");
    }
    if (PlayTimeIn(preferences.Value(key))) return;

    const std::string fault = preferences.HasKey(key) ? fmt::format("\"{}\" cannot be read and was kept as \"{}\"", key,
                                                                    preferences.SetAside(key))
                                                      : fmt::format("\"{}\" is missing", key);
    // The backup is the file as it was before the last save: its play time is this game's, or an earlier one's, so
    // never more than the game has.
    const Json& backupGame = preferences.BackupValue(savesPlayerPresKey);
    const bool backupHoldsTheGame =
        backupGame.IsString() && (backupGame.AsString() == preferences.GetString(savesPlayerPresKey) ||
                                  IsWorthKeeping(SavedGame::Parse(backupGame.AsString())));
    if (const std::optional<double> backupPlayed = PlayTimeIn(preferences.BackupValue(key));
        backupPlayed && backupHoldsTheGame) {
        SetLocalTimePlayed(TimeSpan::FromSeconds(*backupPlayed));
        return Log::Warning("{}; the saved game counts the {:.0f} s of play of its backup", fault, *backupPlayed);
    }
    localTimeIsUnknown = true;
    // Until a cloud copy has been compared with the game, at this launch or a later one.
    preferences.SetInt(UnknownPlayTimeKey(), 1);
    Log::Warning(
        "{}, and the backup holds none for its game; the saved game is kept, whatever play the cloud copy "
        "claims",
        fault);
}

void CloudSavesManager::KeepARicherBackup() const {
    Preferences& preferences = Engine::Get<Preferences>();
    const Json& backupGame = preferences.BackupValue(savesPlayerPresKey);
    const std::optional<double> backupPlayed = PlayTimeIn(preferences.BackupValue(totalPlayTimePlayerPresKey));
    if (!backupPlayed || TimeSpan::FromSeconds(static_cast<float>(*backupPlayed)) <= LocalTimePlayed() ||
        !backupGame.IsString() || !IsWorthKeeping(SavedGame::Parse(backupGame.AsString()))) {
        return;
    }
    // A backup is the game as it was before a later save, so it has more play only when the file was changed from
    // outside; the next save would push that play out of every file.
    Log::Warning("The backup holds more play ({:.0f} s) than the saved game ({:.0f} s); the backup is kept as it is",
                 *backupPlayed, LocalTimePlayed().TotalSeconds());
    preferences.KeepBackup();
}

std::string CloudSavesManager::UnknownPlayTimeKey() const { return totalPlayTimePlayerPresKey + ".unknown"; }

void CloudSavesManager::ForgetUnknownPlayTime() {
    if (!std::exchange(localTimeIsUnknown, false)) return;
    Engine::Get<Preferences>().DeleteKey(UnknownPlayTimeKey());
}

std::optional<SavedGame> CloudSavesManager::StoredGame() const {
    return SavedGame::Parse(Engine::Get<Preferences>().GetString(savesPlayerPresKey));
}

bool CloudSavesManager::HasStoredGame() const { return IsWorthKeeping(StoredGame()); }

std::optional<std::string> CloudSavesManager::SerializeSaveData(const std::string& text) {
    std::optional<std::string> bytes = Nrbf::WriteString(text);
    if (!bytes) Log::Error("The saved game is too long for the cloud");
    return bytes;
}

std::optional<std::string> CloudSavesManager::DeserializeSaveData(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    std::optional<std::string> text = Nrbf::ReadString(bytes);
    if (!text) Log::Error("The cloud copy is not a saved game: its bytes hold no single text");
    return text;
}

void CloudSavesManager::Open(const OpenResponse& response) {
    Ask<SavedGameMetadata>(response, [this](GamesService& games, const auto& answer) {
        games.Open(SavedGameName, dataSource, conflictResolutionStrategy, answer);
    });
}

void CloudSavesManager::SaveToCloud() {
    if (!Services().games->IsAuthenticated()) return;
    // Taken now: a late download may replace the preference before the service answers, but not the game in memory.
    const TimeSpan played = LocalTimePlayed();
    Open({this, [this, played](Status status, const SavedGameMetadata& metadata) {
              OnSaveResponse(status, metadata, played);
          }});
}

void CloudSavesManager::OnSaveResponse(Status status, const SavedGameMetadata& metadata, TimeSpan played) {
    if (status != Status::Success) return Log::Error("OpenSavedGame failed: {}", status);
    if (cloudCopyIsNewer)
        return Log::Warning("Upload skipped: the cloud copy was saved by a newer version of the game");
    if (metadata.totalTimePlayed > played && !cloudCopyIsUnreadable) {
        // The download failed or came too late; the next start brings the better copy over.
        Log::Warning("Upload skipped: the cloud copy holds more play ({:.0f} s) than this game ({:.0f} s)",
                     metadata.totalTimePlayed.TotalSeconds(), played.TotalSeconds());
        return;
    }

    const std::optional<std::string> bytes = SerializeSaveData(Engine::Get<SaveSystem>().Game().ToText());
    if (!bytes) return;
    const SavedGameMetadata update{metadata.name, played, "Saved game at " + DateTime::Now().ToString()};
    const auto written = [this](Status result, const SavedGameMetadata&) { OnSavedGameWritten(result); };
    Ask<SavedGameMetadata>(
        {this, written}, [&](GamesService& games, const auto& answer) { games.CommitUpdate(update, *bytes, answer); });
}

void CloudSavesManager::OnSavedGameWritten(Status status) {
    // An upload that keeps failing, as on a full disk, is said once until the answer changes.
    if (std::exchange(lastWritten, status) == status && status != Status::Success) return;
    if (status != Status::Success) return Log::Error("SavedGameWritten error: {}", status);
    cloudCopyIsUnreadable = false;
    Log::Info("OnSavedGameWritten success");
}

void CloudSavesManager::LoadFromCloud() {
    if (!HasStoredGame() && LocalTimePlayed().Ticks() != 0) {
        // The play counted belongs to a game that is gone. Kept, it would let the first upload of a new game replace
        // a good cloud copy, and keep that copy from coming back.
        Log::Warning("No saved game could be read; its {:.0f} s of play no longer count",
                     LocalTimePlayed().TotalSeconds());
        Engine::Get<Preferences>().SetFloat(totalPlayTimePlayerPresKey, 0);
    }
    if (!Services().games->IsAuthenticated()) return OnLoadFromCloudComplete.Raise();
    Open({this, &CloudSavesManager::OnLoadResponse});
}

void CloudSavesManager::OnLoadResponse(Status status, const SavedGameMetadata& metadata) {
    if (status != Status::Success) {
        Log::Error("OpenSavedGame failed: {}", status);
        return OnLoadFromCloudComplete.Raise();
    }
    cloudTotalTimePlayed = metadata.totalTimePlayed;
    if (const std::optional<SavedGame> stored = StoredGame(); stored && stored->IsFromNewerVersion()) {
        Log::Warning("\"{}\" holds the game of a newer version; no cloud copy replaces it", savesPlayerPresKey);
        return OnLoadFromCloudComplete.Raise();
    }
    if (localTimeIsUnknown && HasStoredGame() && cloudTotalTimePlayed > LocalTimePlayed()) {
        // Counted as long as the copy, the kept game stays the one that later launches keep, and the next save
        // uploads it.
        Log::Warning("The cloud copy, of {:.0f} s of play, is not read: the saved game is kept, and counts as much",
                     cloudTotalTimePlayed.TotalSeconds());
        SetLocalTimePlayed(cloudTotalTimePlayed);
        ForgetUnknownPlayTime();
        return OnLoadFromCloudComplete.Raise();
    }
    // The copy claims no more play than the game has counted since, so the game stays before it from now on.
    if (HasStoredGame()) ForgetUnknownPlayTime();
    // Without a stored game there is no play to defend, and any readable copy is better than none.
    if (cloudTotalTimePlayed <= LocalTimePlayed() && HasStoredGame()) return OnLoadFromCloudComplete.Raise();
    Ask<std::string>({this, &CloudSavesManager::OnSavedGameDataRead},
                     [&](GamesService& games, const auto& answer) { games.ReadBinaryData(metadata, answer); });
}

void CloudSavesManager::OnSavedGameDataRead(Status status, const std::string& bytes) {
    if (status != Status::Success) {
        Log::Error("OnSavedGameDataRead error: {}", status);
    } else {
        ReplaceStoredSlot(bytes);
    }
    OnLoadFromCloudComplete.Raise();
}

void CloudSavesManager::ReplaceStoredSlot(const std::string& bytes) {
    cloudCopyIsUnreadable = true;
    const std::optional<std::string> text = DeserializeSaveData(bytes);
    // Empty text is a copy that was never written: there is nothing to take and nothing to say.
    if (!text || text->empty()) return;
    const std::optional<SavedGame> game = SavedGame::Parse(*text);
    if (!game) return Log::Error("The cloud copy is not a saved game; the local one stays");
    if (game->IsFromNewerVersion()) {
        cloudCopyIsUnreadable = false;
        cloudCopyIsNewer = true;
        return Log::Warning("The cloud copy was saved by a newer version; it is neither loaded nor overwritten");
    }
    if (Engine::Get<SaverIndex>().ReadableRecords(*game) == 0) {
        return Log::Error("The cloud copy holds no record that this version can read; the local game stays");
    }
    cloudCopyIsUnreadable = false;
    Preferences& preferences = Engine::Get<Preferences>();
    const double cloudSeconds = cloudTotalTimePlayed.TotalSeconds(), localSeconds = LocalTimePlayed().TotalSeconds();
    if (preferences.HasKey(savesPlayerPresKey)) {
        // Kept whole, so that a wrong choice can be undone by putting the file back.
        const std::optional<std::filesystem::path> kept = preferences.KeepCopy(".replaced");
        if (!kept) {
            return Log::Error(
                "The cloud copy ({:.0f} s of play) would replace the saved game ({:.0f} s), which could "
                "not be kept; the saved game stays",
                cloudSeconds, localSeconds);
        }
        Log::Info("The cloud copy ({:.0f} s of play) replaces the saved game ({:.0f} s), which is kept in {}",
                  cloudSeconds, localSeconds, kept->filename().string());
    } else {
        Log::Info("The cloud copy ({:.0f} s of play) is the saved game now: there was none to replace", cloudSeconds);
    }
    preferences.SetString(savesPlayerPresKey, *text);
    SetLocalTimePlayed(cloudTotalTimePlayed);
}

}  // namespace Veldra
