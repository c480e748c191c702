/*
 * Turns the reference strings of templates into handles and loads the templates themselves.
 * `ReferenceScope::Read` either searches by type, for the two link markers, or follows a path to
 * an object and lets `PickOn` choose the object or one of its components. A template loads in two
 * steps: `Prepare` builds the tree, and `Read` fills the components once there is a whole tree to
 * search.
 */
#include "platform/scene/references.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/object_builder.h"

namespace Veldra {
namespace {

VELDRA_ASSET(TemplateAsset, .list = "templates", .noun = "template", .isObjectTree = true);

/// The object itself, or its first component that fits (and is of the class `className`, if one is given).
Object* PickOn(GameObject& object, const ReferenceTarget& target, std::string_view className = {}) {
    // With a class name given, only components are considered, even if the object itself would
    // fit.
    if (className.empty() && target.matches(object)) return &object;
    for (Component* component : object.Components()) {
        if (target.matches(*component) && (className.empty() || component->Type().name == className)) return component;
    }
    return nullptr;
}

Object* PickBelow(GameObject& object, const ReferenceTarget& target) {
    Object* found = PickOn(object, target);
    // Goes depth first: a match deep below the first child wins over the second child itself,
    // unlike in `NearestNamed`.
    for (size_t i = 0; !found && i < object.Children().size(); ++i) found = PickBelow(*object.Children()[i], target);
    return found;
}

/// The descendants of that name at the least depth that has any.
std::vector<GameObject*> NearestNamed(const GameObject& top, std::string_view name) {
    std::vector<GameObject*> level(top.Children().begin(), top.Children().end());
    std::vector<GameObject*> found;
    // A level is always searched to its end, so that two matches at the same depth both turn up
    // and `OnlyOne` can report them.
    while (found.empty() && !level.empty()) {
        for (GameObject* object : std::exchange(level, {})) {
            if (object->Name() == name) found.push_back(object);
            level.insert(level.end(), object->Children().begin(), object->Children().end());
        }
    }
    return found;
}

GameObject* OnlyOne(Reader& reader, const Json& json, const std::vector<GameObject*>& found) {
    if (found.size() > 1) {
        reader.Error(json, fmt::format("{} could be {} or {}", json.Dump(), found[0]->Path(), found[1]->Path()));
    }
    // An ambiguous name is reported but still yields the first match, so the caller doesn't add a
    // "no object" error.
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Handle ReferenceScope::Read(Reader& reader, const Json& json, const ReferenceTarget& target) {
    if (json.IsNull() || !reader.Expect(json.IsString(), json, "the name of an object")) return {};
    if (!reader.Expect(reader.scope != nullptr, json, "no reference here, outside any template")) return {};

    const std::string_view text = json.AsString();
    Object* found = nullptr;
    if (text == Reader::RequiredLink || text == Reader::OptionalLink) {
        found = PickBelow(reader.scope->object, target);
        if (!found && text == Reader::RequiredLink) {
            reader.Error(json, fmt::format("no {} on or below {}", target.typeName, reader.scope->object.Path()));
        }
        return found ? found->GetHandle() : Handle{};
    }

    // "Door/Hinge:Joint" splits at 10 into the path "Door/Hinge" and the class "Joint". For
    // ":Joint" the path is empty, and `FindObject` answers with the referrer itself.
    const size_t colon = text.find(':');
    GameObject* object = reader.scope->FindObject(reader, json, text.substr(0, colon));
    if (!object) {
        reader.Error(json, fmt::format("no object named {}", json.Dump()));
        return {};
    }
    found = PickOn(*object, target, colon == std::string_view::npos ? "" : text.substr(colon + 1));
    if (!found) reader.Error(json, fmt::format("{} has no {}", object->Path(), target.typeName));
    return found ? found->GetHandle() : Handle{};
}

GameObject* ReferenceScope::FindObject(Reader& reader, const Json& json, std::string_view path) const {
    GameObject* at = &object;
    for (bool first = true; at && !path.empty(); first = false) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash: "A/B" leaves "B". The last name has no slash after it,
        // hence the `min`.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            at = at->Parent();
        } else if (name != ".") {
            // Only the very first part searches outwards. After "." or ".." the flag is already
            // down, so "../Door" looks only below the parent.
            at = first ? FindOutwards(reader, json, name) : OnlyOne(reader, json, NearestNamed(*at, name));
        }
    }
    return at;
}

GameObject* ReferenceScope::FindOutwards(Reader& reader, const Json& json, std::string_view name) const {
    for (GameObject* around = &object; around; around = around->Parent()) {
        // What lies below an ancestor is tried before the ancestor's own name, and the search
        // widens by one parent at a time.
        if (GameObject* below = OnlyOne(reader, json, NearestNamed(*around, name))) return below;
        const std::vector<std::string>* extended = FindIn(bases, around);
        if (around->Name() == name || (extended && std::ranges::count(*extended, name) > 0)) return around;
    }
    return nullptr;
}

// Defined here because the header only declares `ObjectBuilder`, and `unique_ptr` needs the full
// type to delete it.
TemplateAsset::TemplateAsset() = default;
TemplateAsset::~TemplateAsset() = default;

void TemplateAsset::Prepare(Reader& reader, const Json& json) {
    builder = std::make_unique<ObjectBuilder>();
    root = builder->Build(reader, json);
}

// Takes the builder out and frees it when the call ends, so this runs once, after `Prepare`.
void TemplateAsset::Read(Reader& reader, const Json&) { std::exchange(builder, nullptr)->ReadComponents(reader); }

void TemplateAsset::Check(ContentCheck& check) const { ObjectBuilder::Check(check, *root); }

Handle TemplateAsset::ReadRoot(Reader& reader, const Json& json, const ReferenceTarget& target) {
    const TemplateAsset* asset = nullptr;
    reader.Read(json, asset);
    if (!asset) return {};
    // Only the root and its components are considered, never anything below.
    const Object* found = PickOn(*asset->root, target);
    if (!found) reader.Error(json, fmt::format("the template \"{}\" has no {}", asset->Name(), target.typeName));
    return found ? found->GetHandle() : Handle{};
}

}  // namespace Veldra
