#include "platform/storage/preferences.h"

#include "platform/storage/saved_game.h"

namespace Veldra {
namespace {

/// One without a single record restores nothing, and must not stand in the way of a backup that holds the game.
bool IsSavedGame(const Json& value) {
    const std::optional<SavedGame> game = SavedGame::Parse(value.AsString());
    return game && (game->IsFromNewerVersion() || game->HasReadableRecord());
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
}

}  // namespace Veldra
