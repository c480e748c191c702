#include "platform/storage/preferences.h"

#include "platform/core/log.h"
#include "platform/storage/saver_index.h"

namespace Veldra {
namespace {

/// One without a single readable record restores nothing, and must not stand in the way of a backup that holds the
/// game.
bool IsSavedGame(const Json& value) {
    const std::optional<SavedGame> game = SavedGame::Parse(value.AsString());
    return game && Engine::Get<SaverIndex>().HoldsAGame(*game);
}

size_t ReadableRecords(const Json& value) {
    const std::optional<SavedGame> game = SavedGame::Parse(value.AsString());
    return game ? Engine::Get<SaverIndex>().ReadableRecords(*game) : 0;
}

}  // namespace

Preferences::Preferences() : file(Engine::Current().Options().dataDirectory) {
    // Before anything is written: the first write would push the backup, and the good saved game in it, aside.
    RepairSavedGame(SavedGame::SlotKey(SavedGame::MainSlot));
    Engine::Phase(FramePhase::Destruction).Add(this, &Preferences::Save);
    file.onWritten = [this](std::error_code error) { OnWritten.Raise(error); };
}

// The last write, made as the file closes, has nobody left to tell.
Preferences::~Preferences() { file.onWritten = nullptr; }

int Preferences::GetInt(std::string_view key, int otherwise) const {
    return TruncateToInt(file.Values()[key].AsNumber(otherwise));
}

float Preferences::GetFloat(std::string_view key, float otherwise) const {
    const auto value = static_cast<float>(file.Values()[key].AsNumber(otherwise));
    return std::isfinite(value) ? value : otherwise;
}

std::string Preferences::GetString(std::string_view key, std::string_view otherwise) const {
    const Json& value = file.Values()[key];
    return value.IsString() ? value.AsString() : std::string(otherwise);
}

void Preferences::RepairSavedGame(const std::string& key) {
    if (HasKey(key) && !IsSavedGame(file.Values()[key])) file.Recover(key, IsSavedGame);

    // A game that has lost records it once had would otherwise push the last copy of them out at its first save.
    const size_t kept = ReadableRecords(file.Values()[key]), inBackup = ReadableRecords(file.BackupAtLaunch()[key]);
    if (inBackup > kept && !file.KeepsBackup()) {
        Log::Warning("\"{}\" holds fewer readable records than its backup ({} of {}); the backup is kept as it is", key,
                     kept, inBackup);
        file.KeepBackup();
    }
}

}  // namespace Veldra
