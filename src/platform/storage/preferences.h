#pragma once

#include "platform/core/engine.h"
#include "platform/storage/preference_file.h"

namespace Veldra {

/// Numbers and texts by key that outlive the process. Every change starts for the disk at the end of its frame, on
/// another thread, and has arrived before the engine stops. A value of another kind than asked for counts as absent.
class Preferences : public System {
public:
    Preferences();
    ~Preferences() override;

    bool HasKey(std::string_view key) const { return file.Values().Find(key) != nullptr; }
    int GetInt(std::string_view key, int otherwise = 0) const;
    float GetFloat(std::string_view key, float otherwise = 0) const;
    std::string GetString(std::string_view key, std::string_view otherwise = "") const;

    void SetInt(std::string_view key, int value) { file.Set(key, value); }
    void SetFloat(std::string_view key, float value) { file.Set(key, value); }
    void SetString(std::string_view key, std::string value) { file.Set(key, std::move(value)); }
    void DeleteKey(std::string_view key) { file.Remove(key); }

    /// The value under the key as it is, of whatever kind; null when there is none.
    const Json& Value(std::string_view key) const { return file.Values()[key]; }
    /// The same in the backup, as it was at launch.
    const Json& BackupValue(std::string_view key) const { return file.BackupAtLaunch()[key]; }
    /// No later save of this run makes the file the backup, so that a backup richer than the game stays as it is.
    void KeepBackup() { file.KeepBackup(); }
    /// Moves a value that cannot be used out of the key's way, to "key.damaged" (numbered when that is taken), and
    /// answers where it went.
    std::string SetAside(const std::string& key) { return file.SetAside(key); }
    /// Writes everything as it stands now to a file beside the preferences, named for `suffix` (numbered when that
    /// name is taken), so that what a change is about to replace can be brought back by hand. Nothing when it could
    /// not be written.
    std::optional<std::filesystem::path> KeepCopy(std::string_view suffix) const { return file.KeepCopy(suffix); }

    /// Starts the write now instead of at the end of the frame.
    void Save() { file.StartWriting(); }
    /// Stalls the frame until everything is on the disk; false when it could not be written.
    bool SaveAndWait() { return file.WriteAndWait(); }

    /// When the key holds something other than a saved game, sets that aside and brings back the last good one. When
    /// the backup's game under the key has more readable records than the game now under it, no write of this run
    /// makes the file the backup.
    void RepairSavedGame(const std::string& key);

    /// Why the last write that has ended failed; nothing when it got through, and before the first.
    std::error_code LastWriteError() const { return file.LastWriteError(); }

    /// Raised on the main thread as each write ends: why it failed, or nothing once everything is on the disk.
    Event<std::error_code> OnWritten;

private:
    PreferenceFile file;
};

}  // namespace Veldra
