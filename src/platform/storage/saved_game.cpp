/*
 * Turns the saved game into JSON text and back, with one entry for each key. `Parse` rejects the
 * whole text if one entry is malformed, so a caller never gets part of a game.
 */
#include "platform/storage/saved_game.h"

#include <algorithm>

#include "platform/content/json.h"
#include "platform/core/math.h"

namespace Veldra {

std::optional<SavedGame> SavedGame::Parse(std::string_view text) {
    const Json root = Json::Parse(text).value_or(Json());
    if (!root["version"].IsInteger()) return std::nullopt;
    SavedGame game;
    // Lower numbers are raised to the current version: with 1 as current, 0 becomes 1, while 2
    // stays 2 and counts as newer.
    game.version = std::max(CurrentVersion, TruncateToInt(root["version"].AsNumber()));
    // Such a game has no entries, so writing it back with `ToText` would give an empty list.
    if (game.IsFromNewerVersion()) return game;

    if (!root["entries"].IsArray()) return std::nullopt;
    game.sceneName = root["sceneName"].AsString();
    for (const Json& entry : root["entries"].Items()) {
        if (!entry["key"].IsString() || !entry["data"].IsString()) return std::nullopt;
        // When a key occurs twice, the later entry wins.
        game.SetData(entry["key"].AsString(), TruncateToInt(entry["sceneIndex"].AsNumber()), entry["data"].AsString());
    }
    return game;
}

std::string SavedGame::ToText() const {
    Json::Array list;
    for (const auto& [key, entry] : entries) {
        list.push_back(Json::MakeObject({{"key", key}, {"sceneIndex", entry.sceneIndex}, {"data", entry.data}}));
    }
    Json root = Json::MakeObject({{"version", version}, {"sceneName", sceneName}});
    root.Set("entries", Json::MakeArray(std::move(list)));
    return root.Dump();
}

size_t SavedGame::CountRecords(
    const std::function<bool(const std::string& key, const std::string& data)>& reads) const {
    return std::ranges::count_if(entries, [&](const auto& entry) { return reads(entry.first, entry.second.data); });
}

const std::string& SavedGame::GetData(std::string_view key) const {
    // Outlives the call, so that a missing key can be answered by reference too.
    static const std::string None;
    const auto found = entries.find(key);
    return found == entries.end() ? None : found->second.data;
}

void SavedGame::SetData(const std::string& key, int sceneIndex, std::string data) {
    entries[key] = {sceneIndex, std::move(data)};
}

}  // namespace Veldra
