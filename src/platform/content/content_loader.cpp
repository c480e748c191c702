/*
 * Turns folders of JSON and asset files into the assets of a Content. Adding a folder or a source
 * only gathers entries and constants. Finish, called after the last addition, joins files to
 * entries, names the entries for `extends`, expands and makes the concrete ones, and only then
 * reads, finalises and checks them. Faults are collected in content.errors while loading carries
 * on, but an unreadable source stops the passes before anything is made. Entries live in deques,
 * because the expander and nested reads hold on to their addresses while more are added.
 */
#include "platform/content/content_loader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Veldra {
namespace {

// Built on first use, so registration does not depend on the order in which static initialisers
// run. A deque leaves its elements where they are when more are pushed, and entries keep pointers
// to them.
std::deque<AssetClass>& AssetClasses() {
    static std::deque<AssetClass> classes;
    return classes;
}

std::vector<void (*)(ContentCheck&)>& ContentRules() {
    static std::vector<void (*)(ContentCheck&)> rules;
    return rules;
}

template <class Predicate>
const AssetClass* FindClass(Predicate matches) {
    const auto found = std::ranges::find_if(AssetClass::All(), matches);
    return found == AssetClass::All().end() ? nullptr : &*found;
}

}  // namespace

bool Detail::RegisterAsset(const std::type_info& id, const TypeInfo& type, AssetKind kind) {
    // Only the addresses of `id` and `type` are kept, so both must outlive every lookup.
    AssetClasses().push_back({&id, &type, kind});
    return RegisterType(id, type);
}

bool Detail::RegisterContentRule(void (*rule)(ContentCheck&)) {
    ContentRules().push_back(rule);
    return true;
}

const std::deque<AssetClass>& AssetClass::All() { return AssetClasses(); }

const AssetClass* AssetClass::Of(const std::type_info& id) {
    return FindClass([&](const AssetClass& candidate) { return *candidate.id == id; });
}

// The expander's callback holds this loader's address, so the loader must stay where it was built.
ContentLoader::ContentLoader(Content& content)
    : content(content), expander([this](const Json& at, std::string_view message) { Report(at.Where(), message); }) {}

void ContentLoader::Report(const std::string& where, std::string_view message) {
    if (muted) return;
    // A fault in a template shows again in everything that extends it.
    std::string line = fmt::format("{}: {}", where, message);
    if (reported.insert(line).second) content.errors.push_back(std::move(line));
}

void ContentLoader::AddFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    std::vector<std::filesystem::path> paths;
    if (!error) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
            if (entry.is_regular_file()) paths.push_back(entry.path());
        }
    }
    if (error) return ReportUnreadable(folder.string(), error.message());
    // Directory iteration has no fixed order. Sorting gives the same one on each run, which
    // decides which of two entries with one name counts as the first.
    std::ranges::sort(paths);
    // Names are shown from the folder itself down: for a root of /data/content, the file
    // /data/content/ui/a.json appears as "content/ui/a.json".
    for (const auto& path : paths) AddFile(path, path.lexically_relative(root.parent_path()).string());
}

void ContentLoader::AddFile(const std::filesystem::path& path, const std::string& shownName) {
    const std::string extension = path.extension().string();
    if (extension == ".json") {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return AddSource({shownName, std::move(text).str()});
    }
    const AssetClass* assetClass = FindClass([&](const AssetClass& c) { return c.kind.fileExtension == extension; });
    // A class with an empty file extension would match a file that has none, so such files are
    // turned away here.
    if (!assetClass || extension.empty()) return;

    // Parsed, so that it knows its place like any other entry.
    const Json entry = Json::MakeObject({{"name", path.stem().string()}, {"file", path.string()}});
    std::string error;
    files.push_back({assetClass, Json::ParseSource(entry.Dump(), shownName, error).value_or(entry)});
}

void ContentLoader::AddSource(const Content::Source& source) {
    std::string error;
    const std::optional<Json> file = Json::ParseSource(source.text, source.name, error);
    if (!file) {
        // The parser's message already names its file, so it goes straight to the errors without
        // passing through Report.
        unreadable = true;
        return content.errors.push_back(error);
    }
    if (!file->IsObject()) return ReportUnreadable(source.name, "expected an object of lists");
    for (const Json::Member& list : file->Entries()) AddList(list);
}

void ContentLoader::AddList(const Json::Member& list) {
    if (list.key == "constants") {
        // After the report the loop below does nothing, since a value that is not an object has no
        // entries.
        if (!list.value.IsObject()) Report(list.value.Where(), "expected an object");
        for (const Json::Member& constant : list.value.Entries()) expander.AddConstant(constant.key, constant.value);
        return;
    }
    const AssetClass* assetClass = FindClass([&](const AssetClass& c) { return c.kind.list == list.key; });
    if (!assetClass) {
        return ReportUnreadable(list.value.Where(), fmt::format("no sort of content is called \"{}\"", list.key));
    }
    if (!list.value.IsArray()) return ReportUnreadable(list.value.Where(), "expected a list");
    for (const Json& entry : list.value.Items()) {
        if (entry.IsObject()) {
            written.push_back({assetClass, entry});
        } else {
            ReportUnreadable(entry.Where(), "expected an object");
        }
    }
}

void ContentLoader::JoinFileEntries() {
    const auto listedCount = std::ssize(written);
    for (Entry& file : files) {
        // push_back invalidates deque iterators, so both ends are taken afresh for each file. The
        // count stays fixed: files are matched against listed entries only, and two files with the
        // same stem become two entries, the second of which NameEntries reports.
        const auto listedEnd = written.begin() + listedCount;
        const auto listed = std::find_if(written.begin(), listedEnd, [&](const Entry& entry) {
            return entry.assetClass == file.assetClass && entry.json["name"] == file.json["name"];
        });
        if (listed == listedEnd) {
            written.push_back(std::move(file));
        } else {
            // The listed entry keeps its other fields, and a "file" it gave itself is replaced by
            // the one found.
            listed->json.Set("file", file.json["file"]);
        }
    }
}

void ContentLoader::NameEntries() {
    // Abstract entries are named too, since they serve as bases. The expander keeps the address of
    // entry.json, so `written` must neither shrink nor lose an entry from here on.
    for (const Entry& entry : written) {
        const Json* name = entry.json.Find("name");
        const AssetKind& kind = entry.assetClass->kind;
        if (name && !expander.AddEntry(kind.list, name->AsString(), entry.json)) {
            Report(name->Where(), fmt::format("there is another {} named {}", kind.noun, name->Dump()));
        }
    }
}

void ContentLoader::Make(Entry& entry) {
    const Json& typeName = entry.json["type"];
    const TypeInfo* type = entry.assetClass->type;
    // "type" picks a derived class, unless the asset has a field of that name.
    const bool picksClass =
        !typeName.IsNull() && std::ranges::find(type->fields, "type", &FieldInfo::name) == type->fields.end();
    if (picksClass) type = FindType(typeName.AsString());

    // Held here until it proves to be an Asset; if the cast fails, or there was nothing to create,
    // the return below destroys whatever was made.
    std::unique_ptr<Object> object(type && type->create ? type->create() : nullptr);
    entry.asset = dynamic_cast<Asset*>(object.get());
    if (!entry.asset) {
        return Report(entry.json.Where(), fmt::format("\"type\" must name a kind of {}, not {}",
                                                      entry.assetClass->kind.noun, typeName.Dump()));
    }
    content.assets.emplace_back(static_cast<Asset*>(object.release()));
    entry.asset->name = entry.json["name"].AsString();
    NotePlace(*entry.asset, entry.json);
    // `typeName` refers into entry.json, so this may only come after its last use. Once it has
    // picked the class, "type" is no field of the asset.
    if (picksClass) entry.json.Remove("type");
    if (!entry.assetClass->kind.isObjectTree) entry.json.Remove("name");
    Reader reader(*this);
    entry.asset->Prepare(reader, entry.json);
}

void ContentLoader::ReportUnreadable(const std::string& where, std::string_view message) {
    unreadable = true;
    Report(where, message);
}

void ContentLoader::Finish() {
    RunPasses();
    // By file, so that a fault and those near it read together; within a file, in the order they were found.
    std::vector<std::pair<std::string_view, size_t>> order;
    order.reserve(content.errors.size());
    for (const std::string& line : content.errors) {
        // The key is the part before the first ": ", so "a.json: /items/0: message" sorts under
        // "a.json". The index beside it keeps lines of one file in the order they came.
        order.emplace_back(std::string_view(line).substr(0, line.find(": ")), order.size());
    }
    // The keys are views into content.errors, so sorting must be over before the strings are moved
    // out.
    std::ranges::sort(order);
    std::vector<std::string> sorted;
    sorted.reserve(order.size());
    for (const auto& [file, index] : order) sorted.push_back(std::move(content.errors[index]));
    content.errors = std::move(sorted);
}

template <class Pass>
void ContentLoader::Visit(const Asset* asset, Pass&& pass) {
    // Its own: finalising one asset may finalise another first, which has faults of its own to report.
    const bool wasMuted = std::exchange(muted, fromCycles.contains(asset));
    pass();
    muted = wasMuted;
}

void ContentLoader::RunPasses() {
    // Finish still sorts what was reported so far.
    if (unreadable) return;
    JoinFileEntries();
    NameEntries();
    for (const Entry& source : written) {
        // Asked of the entry as written, so an entry that extends an abstract one is not abstract
        // itself.
        if (source.json["abstract"].AsBool()) continue;
        const AssetKind& kind = source.assetClass->kind;
        bool cycled = false;
        // The reference stays good while nested assets are added to `made`, which a vector would
        // not allow.
        Entry& entry =
            made.emplace_back(source.assetClass, expander.Expand(kind.list, source.json, kind.isObjectTree, &cycled));
        // Without this, an unnamed entry would take the name of the one it extends and could be
        // listed in its stead.
        if (!source.json.Find("name")) entry.json.Remove("name");
        Make(entry);
        if (cycled && entry.asset) fromCycles.insert(entry.asset);
        // Every listed name is entered before the first Read, so a reference may point forward to
        // an entry further on.
        if (entry.asset && !entry.asset->name.empty()) {
            content.assetsByList[kind.list].emplace(entry.asset->name, entry.asset);
        }
    }
    // Assets written in place join the list as they are met, already read.
    for (size_t i = 0, listed = made.size(); i < listed; ++i) {
        Reader reader(*this);
        if (Asset* asset = made[i].asset) Visit(asset, [&] { asset->Read(reader, made[i].json); });
    }
    // Counted by index, with the size asked each time, so that assets added during the pass are
    // reached as well.
    for (size_t i = 0; i < content.assets.size(); ++i) Finalize(*content.assets[i]);

    ContentCheck check(*this);
    for (size_t i = 0; i < content.assets.size(); ++i) {
        Asset& asset = *content.assets[i];
        Visit(&asset, [&] { asset.Check(check); });
    }
    for (const auto& [where, test] : laterChecks) {
        // A test returns its fault as text, and an empty text means that it passed.
        if (const std::string fault = test(content); !fault.empty()) Report(where, fault);
    }
    for (const auto rule : ContentRules()) rule(check);
}

bool ContentLoader::Finalize(const Asset& asset) {
    // A new key starts as Stage::Read, the enum's zero value. The reference survives nested calls,
    // since an unordered_map does not move its elements when it grows.
    Stage& stage = stages[&asset];
    if (stage == Stage::Read) {
        stage = Stage::Finalizing;
        ContentCheck check(*this);
        Visit(&asset, [&] { const_cast<Asset&>(asset).Finalize(check); });
        stage = Stage::Finalized;
    }
    // False means that the asset is still being finalised further up the call stack. If A
    // finalises B and B asks for A, B gets false instead of endless recursion.
    return stage == Stage::Finalized;
}

// An object is an asset written in place: it is made and read at once, and never entered in
// assetsByList, so nothing else can name it. Any other value is looked up as a name, which relies
// on the making pass being complete.
const Asset* ContentLoader::ResolveAsset(const Json& json, const std::type_info& type, bool (*matches)(const Asset&)) {
    const AssetClass* assetClass = AssetClass::Of(type);
    if (!assetClass) throw std::logic_error(fmt::format("{} is not registered with VELDRA_ASSET", type.name()));
    const AssetKind& kind = assetClass->kind;

    const Asset* asset = nullptr;
    if (json.IsObject()) {
        Entry& entry = made.emplace_back(assetClass, expander.Expand(kind.list, json, kind.isObjectTree));
        if (!kind.isObjectTree && !json.Find("name")) entry.json.Remove("name");
        Make(entry);
        // Make has already reported why there is no asset.
        if (!entry.asset) return nullptr;
        Reader reader(*this);
        entry.asset->Read(reader, entry.json);
        asset = entry.asset;
    } else {
        asset = content.Find(type, json.AsString());
    }
    // An asset that exists but fails `matches` gets the same message as one that is missing.
    if (asset && matches(*asset)) return asset;
    Report(json.Where(), fmt::format("no {} named {}", kind.noun, json.Dump()));
    return nullptr;
}

void ContentLoader::CheckLater(std::string where, std::function<std::string(const Content&)> test) {
    laterChecks.emplace_back(std::move(where), std::move(test));
}

namespace {

/// Only the places of an object and of its members, to the given depth.
Json PlacesOf(const Json& json, int depth) {
    // Copies positions without values, so keeping one of these for each object stays cheap. With
    // depth 2, "attributes/LocName" has its own place, while anything deeper is reported at the
    // nearest level kept.
    Json place = Json::MakeObject();
    place.SetPlaceOf(json);
    if (depth == 0) return place;
    place.EditEntries().reserve(json.Entries().size());
    for (const Json::Member& member : json.Entries()) {
        Json& value = place.EditEntries().emplace_back(member.key).value;
        value = member.value.IsObject() ? PlacesOf(member.value, depth - 1) : Json();
        value.SetPlaceOf(member.value);
    }
    return place;
}

}  // namespace

void ContentLoader::NotePlace(const Object& subject, const Json& json) {
    // Of the entry, its fields, and what objects they hold, such as an item's attributes.
    places[&subject] = PlacesOf(json, 2);
}

std::string ContentLoader::PlaceOf(const Object& subject, std::string_view field) const {
    const Json* place = FindIn(places, &subject);
    if (!place) return "content";
    // "attributes/LocName" is the place of that member, or as near to it as the entry was written.
    for (size_t start = 0; start < field.size();) {
        // When no slash is left, find returns npos and min turns it into the end of the text. For
        // "attributes/LocName" the steps are 0 to 10 and 11 to 18; `start` then becomes 19 and the
        // loop ends.
        const size_t end = std::min(field.find('/', start), field.size());
        const Json* inner = place->Find(field.substr(start, end - start));
        if (!inner) break;
        place = inner;
        start = end + 1;
    }
    return place->Where();
}

}  // namespace Veldra
