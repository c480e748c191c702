#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/content/codecs.h"

namespace Veldra {

class ContentCheck;

/// A named entry of content: an item, a model, a loot table. It never changes once loaded and outlives every engine,
/// so a `const T*` to one may be kept anywhere. In content such a field is the asset's name, or the asset in place.
class Asset : public Object {
public:
    /// Empty for an asset written in place.
    const std::string& Name() const { return name; }

protected:
    friend class ContentLoader;

    /// Runs before any asset is read; for those that others point into.
    virtual void Prepare(Reader&, const Json&) {}
    /// Reads the schema's fields.
    virtual void Read(Reader& reader, const Json& json);
    /// Runs once every asset is read: the place to work out tables and lookups.
    virtual void Finalize(ContentCheck&) {}
    /// Runs once every asset is finalised.
    virtual void Check(ContentCheck&) const {}

private:
    std::string name;
};

/// One sort of asset, and how content files list it.
struct AssetKind {
    /// The top-level key of a content file under which these are listed: "recipes".
    std::string_view list;
    /// What an error calls one: "recipe".
    std::string_view noun;
    /// When set (".svg"), each such file is an asset named after it, whose field "file" is the file's path. A listed
    /// entry of the same name adds to it.
    std::string_view fileExtension;
    /// Whether entries are object trees, whose children extend templates and merge by name.
    bool isObjectTree = false;
};

/// Everything loaded from a content folder.
class Content {
public:
    struct Source {
        /// As errors show it: "content/items/tools.json".
        std::string name;
        std::string text;
    };

    /// Loads, finalises and checks every file under the folder (none, if the path is empty), and the extra sources.
    static std::unique_ptr<Content> Load(const std::filesystem::path& folder, const std::vector<Source>& extra = {});
    ~Content();

    /// Every fault found, each with its file and place. Content with errors must not be run.
    const std::vector<std::string>& Errors() const { return errors; }

    template <std::derived_from<Asset> T>
    const T* Find(std::string_view name) const {
        return dynamic_cast<const T*>(Find(typeid(T), name));
    }
    const Asset* Find(const std::type_info& type, std::string_view name) const;

    /// All assets of a class, in the order of their files and entries; those written in place come last.
    template <std::derived_from<Asset> T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        const auto matches = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        for (const Asset* asset : AllMatching(typeid(T), matches)) found.push_back(dynamic_cast<const T*>(asset));
        return found;
    }

private:
    friend class ContentLoader;

    /// The assets of one class, found once: checks ask for such a list thousands of times.
    struct Matches {
        size_t assetsSeen = 0;
        std::vector<const Asset*> assets;
    };

    Content();

    std::vector<const Asset*> AllMatching(const std::type_info& type, bool (*matches)(const Asset&)) const;

    std::vector<std::unique_ptr<Asset>> assets;
    std::map<std::string_view, std::map<std::string, Asset*, std::less<>>> assetsByList;
    std::vector<std::string> errors;
    mutable std::mutex matchesMutex;
    mutable std::unordered_map<std::type_index, Matches> matchesByType;
};

/// The running engine's content.
const Content& GameContent();

/// What finalising and checking can do: look at all content, and report faults at the place they were written.
class ContentCheck {
public:
    explicit ContentCheck(ContentLoader& loader) : loader(loader) {}

    const Content& GetContent() const;

    /// `subject` is an asset, an object or component of a template, or the value of a `std::unique_ptr` field.
    void Error(const Object& subject, std::string_view message);
    void Error(const Object& subject, std::string_view field, std::string_view message);
    void Error(const Json& at, std::string_view message);

    /// Reads a value that was kept as `Json`.
    template <class T>
    void Read(const Json& json, T& value) {
        Reader(loader).Read(json, value);
    }

    /// Finalises `asset` now, unless it has been. False when it is in the middle of that, which means a cycle.
    bool FinalizeFirst(const Asset& asset);

private:
    ContentLoader& loader;
};

template <std::derived_from<Asset> T>
struct Codec<const T*> {
    static void Read(Reader& reader, const Json& json, const T*& value) {
        const auto matches = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        value = static_cast<const T*>(reader.ReadAsset(json, typeid(T), matches));
    }
    static Json Write(const T* value) { return value ? Json(value->Name()) : Json(); }
};

/// An asset that maps keys to other content.
template <class Key, class Value>
class ProviderSOBase : public Asset {
public:
    using ProviderDictionary = std::map<Key, Value>;

    static void Describe(Schema<ProviderSOBase>& schema) { schema.Field(VELDRA_MEMBER(ProviderSOBase, datas)); }

    const ProviderDictionary& Datas() const { return datas; }
    /// Empty for a key that the table does not hold.
    Value operator[](const Key& key) const {
        const Value* found = FindIn(datas, key);
        return found ? *found : Value{};
    }

private:
    ProviderDictionary datas;
};

namespace Detail {
bool RegisterAsset(const std::type_info& id, const TypeInfo& type, AssetKind kind);
bool RegisterContentRule(void (*rule)(ContentCheck&));
}  // namespace Detail

}  // namespace Veldra

/// Registers a sort of asset: `VELDRA_ASSET(Recipe, "recipes", "recipe");` (the arguments are an `AssetKind`). A class
/// derived from it registers with `VELDRA_TYPE`, and an entry picks it with "type"; fields point to the base.
#define VELDRA_ASSET(T, ...) \
    VELDRA_REGISTER(::Veldra::Detail::RegisterAsset(typeid(T), ::Veldra::TypeOf<T>(), {__VA_ARGS__}))

/// Registers a `void Rule(ContentCheck&)` that looks at the content as a whole, after every other check.
#define VELDRA_CONTENT_RULE(rule) VELDRA_REGISTER(::Veldra::Detail::RegisterContentRule(rule))
