#include "platform/storage/save_system.h"

#include <cerrno>

#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/storage/saver.h"

namespace Veldra {
namespace {

SaveFault FaultOf(std::error_code error) {
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error == std::error_condition(EDQUOT, std::generic_category())) {
        return SaveFault::NoSpace;
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        return SaveFault::NoPermission;
    }
    return SaveFault::CannotWrite;
}

std::string_view Explain(SaveFault fault) {
    switch (fault) {
        case SaveFault::None: return "";
        case SaveFault::NoSpace: return "there is no space left for it";
        case SaveFault::NoPermission: return "the data folder may not be written";
        case SaveFault::NewerVersion: return "the saved game is from a newer version, and is kept as it is";
        case SaveFault::CannotWrite: return "the data folder cannot be written";
    }
    return "";
}

}  // namespace

SaveSystem::SaveSystem() {
    Engine::Get<Scenes>().OnSceneUnloading.Add(this, &SaveSystem::RetireScene);
    Preferences& preferences = Engine::Get<Preferences>();
    preferences.OnWritten.Add(this, &SaveSystem::OnPreferencesWritten);
    // A write made as the game started, before this system, that failed is a fault already, so that the player hears
    // of it as soon as the world is there.
    if (const std::error_code error = preferences.LastWriteError()) Report(FaultOf(error));
}

SavedGame& SaveSystem::Game() {
    if (game) return *game;
    const std::string slotKey = SavedGame::SlotKey(SavedGame::MainSlot);
    Preferences& preferences = Engine::Get<Preferences>();
    preferences.RepairSavedGame(slotKey);
    game = SavedGame::Parse(preferences.GetString(slotKey)).value_or(SavedGame());
    if (game->IsFromNewerVersion()) {
        Log::Error("\"{}\" was saved by a newer version of the game; it is neither loaded nor overwritten", slotKey);
        game.emplace();
    }
    return *game;
}

bool SaveSystem::SaveToSlot(int slot) {
    if (isHeld) postponedSlots.insert(slot);
    if (isHeld || isSaving) return false;
    const std::string slotKey = SavedGame::SlotKey(slot);
    SavedGame& saved = Game();
    if (HoldsNewerVersion(slotKey)) {
        Report(SaveFault::NewerVersion);
        return false;
    }

    isSaving = true;
    Log::Guarded("The start of a save", [this] { OnSaveStarted.Raise(); });
    for (const Ref<Saver>& saver : Savers()) {
        if (saver && saver->IsRestored()) Record(*saver);
    }
    saved.SetSceneName(Engine::Get<Scenes>().MainRoot().Name());
    lastStored = saved.ToText();
    Preferences& preferences = Engine::Get<Preferences>();
    preferences.SetString(slotKey, lastStored);
    awaitingDisk = true;
    anyStored = true;
    preferences.Save();
    Log::Guarded("The end of a save", [this] { OnSaveEnded.Raise(); });
    isSaving = false;
    return true;
}

bool SaveSystem::SaveToSlotAndWait(int slot) { return SaveToSlot(slot) && Engine::Get<Preferences>().SaveAndWait(); }

void SaveSystem::Release() {
    isHeld = false;
    for (const int slot : std::exchange(postponedSlots, {})) SaveToSlot(slot);
}

int SaveSystem::CurrentSceneIndex() const { return Engine::Get<Scenes>().MainIndex(); }

bool SaveSystem::HoldsNewerVersion(const std::string& slotKey) const {
    const std::string stored = Engine::Get<Preferences>().GetString(slotKey);
    return stored != lastStored && SavedGame::Parse(stored).value_or(SavedGame()).IsFromNewerVersion();
}

void SaveSystem::OnPreferencesWritten(std::error_code error) {
    // A write that fails while no save waits for it loses no game, unless it comes before the first save, as the game
    // starts: then the next save would fail as well, and the player should hear of it at once. One that succeeds
    // carries the last stored save along, so it mends a failed write, but not a newer game in the slot.
    const bool mendsAFailedWrite = !error && fault != SaveFault::None && fault != SaveFault::NewerVersion;
    const bool failsBeforeAnySave = error && !anyStored;
    if (!awaitingDisk && !mendsAFailedWrite && !failsBeforeAnySave) return;
    awaitingDisk = false;
    Report(error ? FaultOf(error) : SaveFault::None);
}

void SaveSystem::Report(SaveFault outcome) {
    if (outcome != fault) {
        if (outcome == SaveFault::None) {
            Log::Info("The game is saved again");
        } else {
            Log::Error("The game cannot be saved: {}", Explain(outcome));
        }
        fault = outcome;
    }
    Log::Guarded("The outcome of a save", [&] { OnSaveOutcome.Raise(outcome); });
}

void SaveSystem::Register(Saver& saver) {
    Ref<Saver>& holder = savers[saver.Key()];
    if (holder && holder != &saver && !holder->Owner().IsDestroyed()) {
        Log::Error("{} is not saved: {} has its key \"{}\"", saver.Owner().Path(), holder->Owner().Path(), saver.Key());
        return;
    }
    if (holder) holder->restored = false;
    holder = &saver;
    saver.restored = true;
}

void SaveSystem::Unregister(Saver& saver) {
    if (std::exchange(saver.restored, false)) savers.erase(saver.Key());
}

void SaveSystem::Retire(Saver& saver) {
    Record(saver);
    Unregister(saver);
}

void SaveSystem::RetireScene(int sceneIndex) {
    if (Engine::Current().IsShuttingDown()) return;
    for (const Ref<Saver>& saver : Savers()) {
        if (saver && saver->Owner().SceneIndex() == sceneIndex) Retire(*saver);
    }
}

void SaveSystem::Record(Saver& saver) {
    // One that fails keeps its last entry, and does not cost the others theirs.
    Log::Guarded(saver.Type().name,
                 [&] { Game().SetData(saver.Key(), saver.Owner().SceneIndex(), saver.RecordData()); });
}

std::vector<Ref<Saver>> SaveSystem::Savers() const {
    std::vector<Ref<Saver>> list;
    list.reserve(savers.size());
    for (const auto& [key, saver] : savers) list.push_back(saver);
    return list;
}

}  // namespace Veldra
