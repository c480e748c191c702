#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Veldra {

/// Every saver's record, as text under the saver's key.
class SavedGame {
public:
    static constexpr int CurrentVersion = 1;
    static constexpr int MainSlot = 1;

    /// The preference that holds a slot.
    static std::string SlotKey(int slot) { return "Save" + std::to_string(slot); }

    /// Nothing when the text is not a saved game. Of a newer version only the number is read.
    static std::optional<SavedGame> Parse(std::string_view text);
    std::string ToText() const;

    bool IsFromNewerVersion() const { return version > CurrentVersion; }
    /// How many entries `reads` accepts, given each one's key and record.
    size_t CountRecords(const std::function<bool(const std::string& key, const std::string& data)>& reads) const;
    void SetSceneName(std::string name) { sceneName = std::move(name); }

    /// Empty when the key has no entry.
    const std::string& GetData(std::string_view key) const;
    void SetData(const std::string& key, int sceneIndex, std::string data);
    void DeleteData(const std::string& key) { entries.erase(key); }

private:
    struct Entry {
        int sceneIndex = 0;
        std::string data;
    };

    int version = CurrentVersion;
    std::string sceneName;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Veldra
