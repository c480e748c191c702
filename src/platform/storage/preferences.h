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

    /// Starts the write now instead of at the end of the frame.
    void Save() { file.StartWriting(); }
    /// Stalls the frame until everything is on the disk; false when it could not be written.
    bool SaveAndWait() { return file.WriteAndWait(); }

    /// When the key holds something other than a saved game, sets that aside and brings back the last good one.
    void RepairSavedGame(const std::string& key);

    /// Why the last write that has ended failed; nothing when it got through, and before the first.
    std::error_code LastWriteError() const { return file.LastWriteError(); }

    /// Raised on the main thread as each write ends: why it failed, or nothing once everything is on the disk.
    Event<std::error_code> OnWritten;

private:
    PreferenceFile file;
};

}  // namespace Veldra
