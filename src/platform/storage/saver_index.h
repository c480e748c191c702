#pragma once

#include <map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/storage/saved_game.h"

namespace Veldra {

class Saver;

/// Every kind of saver that the content holds, by key, so that a saved game can be judged before the scenes whose
/// savers would read it are loaded. A record is readable when a saver of its key would take at least one value from
/// it; a saved game without a single readable record holds nothing of a game, whatever else it holds.
class SaverIndex : public System {
public:
    SaverIndex();

    /// `key` may also be a template's saver key completed with a number, as a placed object completes its own.
    bool Reads(const std::string& key, const std::string& record) const;
    /// How many of the game's records some saver reads. The records of a game of a newer version are not judged.
    size_t ReadableRecords(const SavedGame& game) const;
    /// Whether the game is one to keep: one of this version with a readable record, or one of a newer version.
    bool HoldsAGame(const SavedGame& game) const { return game.IsFromNewerVersion() || ReadableRecords(game) > 0; }

private:
    /// One saver of each kind under a key; they belong to the content, which outlives the engine.
    std::map<std::string, std::vector<const Saver*>, std::less<>> saversByKey;
};

}  // namespace Veldra
