/*
 * Loads content and answers lookups in it. Load passes the folder and then the extra sources to a
 * ContentLoader, whose Finish completes the work. Afterwards Find looks up one asset by name, and
 * AllMatching lists those of a class from a cache that grows on demand. ContentCheck forwards to
 * the same loader, which turns a subject into the place to report.
 */
#include "platform/content/content.h"

#include "platform/content/content_loader.h"
#include "platform/core/engine.h"

namespace Veldra {

void Asset::Read(Reader& reader, const Json& json) {
    // Uses the schema of the object's real class, so a derived asset reads its own fields without
    // overriding this.
    FindType(typeid(*this))->Read(reader, json, dynamic_cast<void*>(this));
}

Content::Content() = default;
Content::~Content() = default;

std::unique_ptr<Content> Content::Load(const std::filesystem::path& folder, const std::vector<Source>& extra) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Content> content(new Content);
    ContentLoader loader(*content);
    if (!folder.empty()) loader.AddFolder(folder);
    for (const Source& source : extra) loader.AddSource(source);
    // An exception from Finish becomes a report, and the caller still receives the content.
    try {
        loader.Finish();
    } catch (const std::exception& exception) {
        // Most likely a check that tripped over a fault reported before it.
        loader.Report("content", fmt::format("checking stopped early: {}", exception.what()));
    }
    return content;
}

const Asset* Content::Find(const std::type_info& type, std::string_view name) const {
    // The list belongs to the kind, so the asset found may be of another class within it; the
    // template Find casts and then gives null.
    const AssetClass* assetClass = AssetClass::Of(type);
    const auto* named = assetClass ? FindIn(assetsByList, assetClass->kind.list) : nullptr;
    Asset* const* asset = named ? FindIn(*named, name) : nullptr;
    return asset ? *asset : nullptr;
}

std::vector<const Asset*> Content::AllMatching(const std::type_info& type, bool (*matches)(const Asset&)) const {
    // The method is const but fills the cache, so callers on several threads must take turns.
    const std::scoped_lock lock(matchesMutex);
    // Cached by type alone, so a given type must come with the same `matches` each time.
    Matches& found = matchesByType[type];
    // Assets are only ever added, while loading.
    for (; found.assetsSeen < assets.size(); ++found.assetsSeen) {
        // Resumes where the last call stopped: with 10 assets seen and 12 present, only the last
        // two are tested.
        if (matches(*assets[found.assetsSeen])) found.assets.push_back(assets[found.assetsSeen].get());
    }
    return found.assets;
}

const Content& GameContent() { return Engine::Current().GetContent(); }

const Content& ContentCheck::GetContent() const { return loader.GetContent(); }

// An empty field name puts the error on the subject as a whole.
void ContentCheck::Error(const Object& subject, std::string_view message) { Error(subject, {}, message); }

void ContentCheck::Error(const Object& subject, std::string_view field, std::string_view message) {
    loader.Report(loader.PlaceOf(subject, field), message);
}

void ContentCheck::Error(const Json& at, std::string_view message) { loader.Report(at.Where(), message); }

bool ContentCheck::FinalizeFirst(const Asset& asset) { return loader.Finalize(asset); }

}  // namespace Veldra
