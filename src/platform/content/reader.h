#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "platform/content/schema.h"

namespace Veldra {

class Asset;
class Content;
class ContentLoader;
class ReferenceScope;

/// Turns JSON into values, in one of two moods. Content is read strictly, and every fault is reported with its place.
/// A saved record is read kindly: unknown fields are ignored, and a fault only marks the record as unreadable.
class Reader {
public:
    /// How a reference says "the first of its type on this object or below it".
    static constexpr std::string_view RequiredLink = "*", OptionalLink = "*?";

    /// Reads a saved record, against the running engine's content if there is one.
    Reader();
    explicit Reader(ContentLoader& loader) : loader(&loader) {}

    template <class T>
    void Read(const Json& json, T& value) {
        Codec<T>::Read(*this, json, value);
    }

    bool IsContent() const { return loader != nullptr; }
    bool HasFailed() const { return failed; }
    void Error(const Json& at, std::string_view message);
    /// Reports "expected `what`" unless `holds`, which it answers.
    bool Expect(bool holds, const Json& at, std::string_view what);

    /// The asset of this kind that `json` names, or spells out in place. None for null, and after a fault.
    const Asset* ReadAsset(const Json& json, const std::type_info& type, bool (*matches)(const Asset&));
    /// Runs a test once all content is read and finalised. It answers what is wrong, or nothing. Not for records.
    void CheckLater(const Json& at, std::function<std::string(const Content&)> test);
    /// Notes where `subject` was written, for errors that name it later.
    void NotePlace(const Object& subject, const Json& json);

    /// Where references to objects are looked up; set while a template's components are read.
    const ReferenceScope* scope = nullptr;

private:
    ContentLoader* loader = nullptr;
    const Content* finished = nullptr;
    bool failed = false;
};

/// While an object tree is cloned: which clone stands for which original.
class CloneMap {
public:
    void Add(const Object& original, const Object& clone) {
        pairs.emplace_back(original.GetHandle(), clone.GetHandle());
    }
    /// Call once, between the last `Add` and the first `Map`.
    void Seal();
    /// The clone's handle; a handle from outside the tree stays as it is.
    Handle Map(Handle original) const;

private:
    std::vector<std::pair<Handle, Handle>> pairs;
};

}  // namespace Veldra
