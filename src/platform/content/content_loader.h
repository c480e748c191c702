#pragma once

#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/content/content.h"
#include "platform/content/expander.h"

namespace Veldra {

/// A registered sort of asset.
struct AssetClass {
    const std::type_info* id = nullptr;
    const TypeInfo* type = nullptr;
    AssetKind kind;

    static const std::deque<AssetClass>& All();
    static const AssetClass* Of(const std::type_info& id);
};

/// Fills a `Content` in passes, so that entries may name one another in any order: list, make, read, finalise, check.
class ContentLoader {
public:
    explicit ContentLoader(Content& content);

    void AddFolder(const std::filesystem::path& folder);
    void AddSource(const Content::Source& source);
    void Finish();

    const Content& GetContent() const { return content; }
    void Report(const std::string& where, std::string_view message);
    const Asset* ResolveAsset(const Json& json, const std::type_info& type, bool (*matches)(const Asset&));
    void CheckLater(std::string where, std::function<std::string(const Content&)> test);
    void NotePlace(const Object& subject, const Json& json);
    std::string PlaceOf(const Object& subject, std::string_view field) const;
    bool Finalize(const Asset& asset);

private:
    struct Entry {
        const AssetClass* assetClass = nullptr;
        Json json;
        Asset* asset = nullptr;
    };

    enum class Stage { Read, Finalizing, Finalized };

    void RunPasses();
    /// Reports what keeps a file's entries from being read: everything that names them would be at fault as well.
    void ReportUnreadable(const std::string& where, std::string_view message);
    /// Runs a pass over one asset, saying nothing of one that grew from a cycle of `extends`: the cycle is the fault.
    template <class Pass>
    void Visit(const Asset* asset, Pass&& pass);
    void AddFile(const std::filesystem::path& path, const std::string& shownName);
    void AddList(const Json::Member& list);
    void JoinFileEntries();
    void NameEntries();
    void Make(Entry& entry);

    Content& content;
    Expander expander;
    std::deque<Entry> written;
    std::vector<Entry> files;
    std::deque<Entry> made;
    std::unordered_map<const Object*, Json> places;
    std::unordered_map<const Asset*, Stage> stages;
    std::vector<std::pair<std::string, std::function<std::string(const Content&)>>> laterChecks;
    std::set<std::string> reported;
    std::unordered_set<const Asset*> fromCycles;
    bool unreadable = false;
    bool muted = false;
};

}  // namespace Veldra
