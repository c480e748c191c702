#pragma once

#include <map>
#include <set>

#include "platform/core/engine.h"
#include "platform/storage/saved_game.h"

namespace Veldra {

class Saver;

/// Why the game could not be saved.
enum class SaveFault { None, NoSpace, NoPermission, NewerVersion, CannotWrite };

/// Holds the saved game in memory and stores it in numbered slots of the preferences.
class SaveSystem : public System {
public:
    SaveSystem();

    /// Read from the main slot when first asked for, which is after start-up has had its chance to replace that slot.
    SavedGame& Game();

    /// Records every restored saver and stores the whole game, between `OnSaveStarted` and `OnSaveEnded`. A slot that
    /// holds the game of a newer version is left as it is, with an error in the log.
    /// Answers whether the game was stored; it reaches the disk a moment later.
    bool SaveToSlot(int slot = SavedGame::MainSlot);
    /// The same, stalling the frame to answer whether it is on the disk.
    bool SaveToSlotAndWait(int slot = SavedGame::MainSlot);

    /// Puts saves off while the game's state does not hold together. `Release` makes those that were asked for.
    void Hold() { isHeld = true; }
    void Release();

    /// The scene loaded as the only one; scenes added on top do not change it.
    int CurrentSceneIndex() const;

    /// Why the last save did not reach the disk; `None` once one has, and before the first.
    SaveFault Fault() const { return fault; }

    Event<> OnSaveStarted;
    Event<> OnSaveEnded;
    /// Raised as each save is found to be on the disk (`None`) or not (why not), which is a moment after the save.
    /// A save refused because the slot holds a newer game ends at once.
    Event<SaveFault> OnSaveOutcome;

private:
    friend class Saver;

    void Register(Saver& saver);
    void Unregister(Saver& saver);
    /// Takes the last record of a saver that is going away.
    void Retire(Saver& saver);
    void RetireScene(int sceneIndex);
    void Record(Saver& saver);
    std::vector<Ref<Saver>> Savers() const;
    bool HoldsNewerVersion(const std::string& slotKey) const;
    void OnPreferencesWritten(std::error_code error);
    /// Logs a change of fault, and tells the listeners how a save ended.
    void Report(SaveFault outcome);

    std::optional<SavedGame> game;
    std::map<std::string, Ref<Saver>> savers;
    /// Spares reading a slot back only to learn that it is ours.
    std::string lastStored;
    std::set<int> postponedSlots;
    bool isHeld = false;
    bool isSaving = false;
    /// A save has been stored in the preferences, and is on its way to the disk.
    bool awaitingDisk = false;
    /// A save has been stored in the preferences in this run.
    bool anyStored = false;
    SaveFault fault = SaveFault::None;
};

}  // namespace Veldra
