/*
 * Keeps a JSON object in memory and carries its changes to disk on another thread. Changes only
 * mark the values as changed; `StartWriting` hands a snapshot to the write, and `FinishWriting`
 * collects the result on the calling thread. `fileIsGood` links the two: it decides whether the
 * next write may turn the present file into the backup.
 */
#include "platform/storage/preference_file.h"

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace Veldra {

namespace fs = std::filesystem;

PreferenceFile::PreferenceFile(const fs::path& folder)
    : path(folder / "preferences.json"), backupPath(folder / "preferences.json.bak") {
    const std::optional<Json> main = Open(path);
    const std::optional<Json> backup = Open(backupPath);
    fileIsGood = main.has_value();
    backupAtLaunch = backup.value_or(Json::MakeObject());
    values = valuesAtLaunch = main.value_or(backupAtLaunch);
    if (!main && backup) {
        Log::Warning("Using the backup {}", backupPath.string());
        changed = true;
    }
}

std::optional<Json> PreferenceFile::Open(const fs::path& file) {
    std::error_code error;
    // Only a file known to be absent skips the damage handling; a failed check, an unreadable file
    // or JSON that is no object ends in setting aside.
    if (!fs::exists(file, error) && !error) return std::nullopt;
    std::optional<Json> content = Json::Parse(ReadFile(file).value_or(""));
    if (content && content->IsObject()) return content;

    if (!SetAsideDamaged(file)) writable = false;
    return std::nullopt;
}

void PreferenceFile::Set(std::string_view key, Json value) {
    // After a failed write even an equal value counts as a change, so that setting it again brings
    // another attempt.
    if (values[key] == value && !lastWriteFailed) return;
    values.Set(key, std::move(value));
    changed = true;
}

void PreferenceFile::Remove(std::string_view key) {
    if (!values.Find(key)) return;
    values.Remove(key);
    changed = true;
}

std::string PreferenceFile::SetAside(const std::string& key) {
    std::string aside = key + ".damaged";
    for (int number = 2; values.Find(aside); ++number) aside = fmt::format("{}.damaged-{}", key, number);
    // Not through `Set`, which takes a null for no change at all.
    values.Set(aside, values[key]);
    changed = true;
    Remove(key);
    return aside;
}

std::optional<fs::path> PreferenceFile::KeepCopy(std::string_view suffix) const {
    const fs::path copy = UnusedPath(fs::path(path) += suffix);
    if (!ReplaceFile(copy, values.Dump())) return std::nullopt;
    return copy;
}

void PreferenceFile::Recover(const std::string& key, const std::function<bool(const Json&)>& isGood) {
    Log::Error("\"{}\" is unreadable and was set aside as \"{}\"", key, SetAside(key));
    // This must come before the flag is cleared, since a running write that ends well would set it
    // again, and the next write would then push the file with the bad value into the backup.
    FinishWriting();
    fileIsGood = false;

    for (const Json* earlier : {&valuesAtLaunch[key], &backupAtLaunch[key]}) {
        if (!isGood(*earlier)) continue;
        Log::Warning("Using the backup of \"{}\"", key);
        Set(key, *earlier);
        return;
    }
}

void PreferenceFile::StartWriting() {
    if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishWriting();
    if (!changed) return;
    // Cleared before the write starts, so that a change made while it runs marks the values again
    // for the next call.
    changed = false;
    if (!writable) {
        // Said once, when the damaged file was found.
        lastWriteError = std::make_error_code(std::errc::file_exists);
        if (onWritten) onWritten(lastWriteError);
        return;
    }
    const fs::path backup = fileIsGood && !backupKept ? backupPath : fs::path();
    writing = std::async(std::launch::async,
                         [this, backup, snapshot = values] { return TryReplaceFile(path, snapshot.Dump(), backup); });
}

void PreferenceFile::FinishWriting() {
    if (!writing.valid()) return;
    const std::error_code error = writing.get();
    lastWriteError = error;
    lastWriteFailed = static_cast<bool>(error);
    if (!lastWriteFailed) fileIsGood = true;
    if (onWritten) onWritten(error);
}

bool PreferenceFile::WriteAndWait() {
    // `StartWriting` would return at once while a write is running and leave later changes behind.
    // Waiting first also shows whether that write failed, in which case it is tried once more.
    FinishWriting();
    if (lastWriteFailed) changed = true;
    StartWriting();
    FinishWriting();
    return writable && !lastWriteFailed;
}

}  // namespace Veldra
