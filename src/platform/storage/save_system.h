#pragma once

#include <map>
#include <set>

#include "platform/core/engine.h"
#include "platform/storage/saved_game.h"

namespace Veldra {

class Saver;

/// Holds the saved game in memory and stores it in numbered slots of the preferences.
class SaveSystem : public System {
public:
    SaveSystem();

    /// Read from the main slot when first asked for, which is after start-up has had its chance to replace that slot.
    SavedGame& Game();

    /// Records every restored saver and stores the whole game, between the two events. A slot that holds the game of
    /// a newer version is left as it is, with an error in the log.
    /// Answers whether the game was stored; it reaches the disk a moment later.
    bool SaveToSlot(int slot = SavedGame::MainSlot);
    /// The same, stalling the frame to answer whether it is on the disk.
    bool SaveToSlotAndWait(int slot = SavedGame::MainSlot);

    /// Puts saves off while the game's state does not hold together. `Release` makes those that were asked for.
    void Hold() { isHeld = true; }
    void Release();

    /// The scene loaded as the only one; scenes added on top do not change it.
    int CurrentSceneIndex() const;

    Event<> OnSaveStarted;
    Event<> OnSaveEnded;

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

    std::optional<SavedGame> game;
    std::map<std::string, Ref<Saver>> savers;
    /// Spares reading a slot back only to learn that it is ours.
    std::string lastStored;
    std::set<int> postponedSlots;
    bool isHeld = false;
    bool isSaving = false;
};

}  // namespace Veldra
