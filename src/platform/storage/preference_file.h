#pragma once

#include <filesystem>
#include <functional>
#include <future>

#include "platform/content/json.h"

namespace Veldra {

/// preferences.json and its backup. Opening never fails: a damaged file is set aside and the backup takes its place.
class PreferenceFile {
public:
    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile() { WriteAndWait(); }

    const Json& Values() const { return values; }
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    /// Moves an unreadable value to another key, and brings back the newest earlier one that `isGood` accepts.
    void Recover(const std::string& key, const std::function<bool(const Json&)>& isGood);
    /// Moves the key's value to "key.damaged" (numbered when that is taken), and answers that key.
    std::string SetAside(const std::string& key);
    /// Writes the values as they stand to a file of their own beside this one, named for `suffix` and numbered when
    /// that name is taken, and answers its path; nothing, logged, when it could not be written.
    std::optional<std::filesystem::path> KeepCopy(std::string_view suffix) const;

    /// What the backup held when the file was opened; an empty object when there was none.
    const Json& BackupAtLaunch() const { return backupAtLaunch; }
    /// No later write makes the file the backup, so that the backup stays as it is until the next launch.
    void KeepBackup() { backupKept = true; }
    bool KeepsBackup() const { return backupKept; }

    /// Starts writing what has changed on another thread. While a write is running it does nothing; call it again.
    void StartWriting();
    /// Returns when every change is on the disk, or has failed to get there, and answers which.
    bool WriteAndWait();

    /// Why the last write that has ended failed; nothing when it got through, and before the first.
    std::error_code LastWriteError() const { return lastWriteError; }

    /// Hears how each write ended, on the thread that starts them: why it failed, or nothing.
    std::function<void(std::error_code)> onWritten;

private:
    std::optional<Json> Open(const std::filesystem::path& file);
    void FinishWriting();

    const std::filesystem::path path, backupPath;
    Json values, valuesAtLaunch, backupAtLaunch;
    std::future<std::error_code> writing;
    bool changed = false;
    bool lastWriteFailed = false;
    std::error_code lastWriteError;
    /// Only a good file may take the backup's place.
    bool fileIsGood = false;
    bool backupKept = false;
    /// A damaged file that could not be set aside must not be written over.
    bool writable = true;
};

}  // namespace Veldra
