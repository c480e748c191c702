/*
 * Errors, asset lookups and deferred tests go to the loader when the reader was made with one.
 * Without one, assets come from the running engine's content, and a fault leaves nothing behind
 * but the `failed` flag. The clone map is a flat list of handle pairs that is filled, sorted once
 * and then searched by halves.
 */
#include "platform/content/reader.h"

#include <algorithm>

#include "platform/content/content_loader.h"
#include "platform/core/engine.h"

namespace Veldra {

Reader::Reader() : finished(Engine::IsRunning() ? &Engine::Current().GetContent() : nullptr) {}

void Reader::Error(const Json& at, std::string_view message) {
    failed = true;
    if (loader) loader->Report(at.Where(), message);
}

bool Reader::Expect(bool holds, const Json& at, std::string_view what) {
    if (!holds) Error(at, fmt::format("expected {}", what));
    return holds;
}

const Asset* Reader::ReadAsset(const Json& json, const std::type_info& type, bool (*matches)(const Asset&)) {
    if (json.IsNull()) return nullptr;
    if (loader) return loader->ResolveAsset(json, type, matches);
    // The kind is tested before `finished`, so a value that is not a string marks the record as
    // failed even when no engine runs, while a proper name then gives none without a fault.
    if (!Expect(json.IsString(), json, "a name") || !finished) return nullptr;
    // A record may name something that the game no longer has. That costs the one value, not the record.
    const Asset* asset = finished->Find(type, json.AsString());
    return asset && matches(*asset) ? asset : nullptr;
}

void Reader::CheckLater(const Json& at, std::function<std::string(const Content&)> test) {
    if (loader) loader->CheckLater(at.Where(), std::move(test));
}

void Reader::NotePlace(const Object& subject, const Json& json) {
    if (loader) loader->NotePlace(subject, json);
}

void CloneMap::Seal() { std::ranges::sort(pairs); }

Handle CloneMap::Map(Handle original) const {
    const auto found = std::ranges::lower_bound(pairs, original, {}, &std::pair<Handle, Handle>::first);
    return found != pairs.end() && found->first == original ? found->second : original;
}

}  // namespace Veldra
