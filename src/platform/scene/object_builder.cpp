/*
 * Builds object trees from JSON and clones existing trees, in both cases making every object and
 * component before filling in component fields, since a field may refer to anything in the tree.
 * For content, `Build` gathers `unread` and `bases`, which `ReadComponents` then uses. For clones,
 * `CloneObjects` records each original with its copy, and the fields are copied through that map
 * afterwards. `Detail::Instantiate` places such a clone and puts it under a parent.
 */
#include "platform/scene/object_builder.h"

#include <cctype>

#include "platform/content/expander.h"
#include "platform/scene/scenes.h"

namespace Veldra {

std::unique_ptr<GameObject> ObjectBuilder::Build(Reader& reader, const Json& json) {
    std::unique_ptr<GameObject> object(new GameObject);
    reader.Expect(json.IsObject(), json, "an object");
    reader.NotePlace(*object, json);
    for (const Json::Member& member : json.Entries()) {
        // Null counts as left out: the default stays, and even an unknown key passes without an
        // error.
        if (member.value.IsNull()) continue;
        // Case alone tells the two kinds apart: "BoxCollider" is a component, "position" a
        // property. The cast is needed because `isupper` is undefined for negative values.
        if (std::isupper(static_cast<unsigned char>(member.key[0]))) {
            AddComponent(reader, member, *object);
        } else {
            ReadProperty(reader, member, *object);
        }
    }
    return object;
}

void ObjectBuilder::ReadProperty(Reader& reader, const Json::Member& property, GameObject& object) {
    const auto& [key, value] = property;
    if (key == "name") return reader.Read(value, object.name);
    if (key == "tag") return reader.Read(value, object.tag);
    if (key == "layer") return reader.Read(value, object.layer);
    if (key == "active") return reader.Read(value, object.activeSelf);
    if (key == "position") return reader.Read(value, object.localPosition);
    if (key == "rotation") return reader.Read(value, object.localRotation);
    if (key == "scale") return reader.Read(value, object.localScale);
    // Kept per object for `ReferenceScope`, which lets a referrer name an object above it by a
    // template it extends.
    if (key == Expander::BasesKey) return reader.Read(value, bases[&object]);
    if (key != "children") return reader.Error(value, fmt::format("an object has no property \"{}\"", key));

    reader.Expect(value.IsArray(), value, "a list");
    // Children go through the same builder, so `unread` and `bases` end up covering the whole
    // tree.
    for (const Json& child : value.Items()) Build(reader, child).release()->Attach(object);
}

void ObjectBuilder::AddComponent(Reader& reader, const Json::Member& entry, GameObject& object) {
    // "BoxCollider#roof" is a second component of one class.
    const std::string_view typeName = std::string_view(entry.key).substr(0, entry.key.find('#'));
    const TypeInfo* type = FindType(typeName);
    // A throwaway instance shows whether the class derives from `Component`. An unknown name, a
    // type that can't be created and a class of another kind all give null here and share one
    // error, so `type` is valid below.
    const std::unique_ptr<Object> sample(type && type->create ? type->create() : nullptr);
    if (!dynamic_cast<Component*>(sample.get())) {
        return reader.Error(entry.value, fmt::format("no component named \"{}\"", typeName));
    }
    Component& component = object.Adopt(*type);
    reader.NotePlace(component, entry.value);
    unread.emplace_back(&component, &entry.value);
}

void ObjectBuilder::ReadComponents(Reader& reader) {
    for (const auto& [component, json] : unread) {
        // Names are looked up from the component's own object, so each component gets its own
        // scope.
        const ReferenceScope scope(component->Owner(), bases);
        reader.scope = &scope;
        if (const Json* enabled = json->Find("enabled")) {
            reader.Read(*enabled, component->enabled);
            // `enabled` belongs to every component and not to the type's fields, so it is removed
            // from a copy before the type reads the rest.
            Json fields = *json;
            fields.Remove("enabled");
            // `Read` takes an untyped pointer; `dynamic_cast<void*>` gives the start of the most
            // derived object, which may differ from the `Component` address.
            component->type->Read(reader, fields, dynamic_cast<void*>(component));
        } else {
            component->type->Read(reader, *json, dynamic_cast<void*>(component));
        }
        // The scope is a local of this loop, so the pointer must not outlive the pass. References
        // read without a scope are reported as errors.
        reader.scope = nullptr;
    }
}

void ObjectBuilder::Check(ContentCheck& check, const GameObject& object) {
    for (const Component* component : object.components) component->Check(check);
    for (const GameObject* child : object.children) Check(check, *child);
}

std::unique_ptr<GameObject> ObjectBuilder::CloneObjects(const GameObject& original, CloneMap& clones,
                                                        ComponentPairs& pairs) {
    std::unique_ptr<GameObject> clone(new GameObject);
    clones.Add(original, *clone);
    clone->name = original.name;
    clone->tag = original.tag;
    clone->layer = original.layer;
    clone->activeSelf = original.activeSelf;
    clone->localPosition = original.localPosition;
    clone->localRotation = original.localRotation;
    clone->localScale = original.localScale;
    for (const Component* component : original.components) {
        // Doomed components and children are left out, so they get no entry in `clones` either.
        if (component->doomed) continue;
        Component& copy = clone->Adopt(*component->type);
        copy.enabled = component->enabled;
        clones.Add(*component, copy);
        // Fields can't be copied yet: one may refer to an object further on in the tree that has
        // no clone so far.
        pairs.emplace_back(component, &copy);
    }
    for (const GameObject* child : original.children) {
        if (!child->doomed) CloneObjects(*child, clones, pairs).release()->Attach(*clone);
    }
    return clone;
}

std::unique_ptr<GameObject> ObjectBuilder::Clone(const GameObject& original, CloneMap& clones) {
    ComponentPairs pairs;
    std::unique_ptr<GameObject> clone = CloneObjects(original, clones, pairs);
    // Comes after the last `Add` and before the first `Copy` that looks up a handle.
    clones.Seal();
    for (const auto& [from, to] : pairs) {
        from->type->Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), clones);
    }
    return clone;
}

Object& Detail::Instantiate(const Object& original, const Placement& placement) {
    const auto* component = dynamic_cast<const Component*>(&original);
    // Given a component, the whole tree of its owner is cloned. An original that is neither
    // component nor object makes the reference cast throw.
    const GameObject& source = component ? component->Owner() : dynamic_cast<const GameObject&>(original);
    GameObject& parent = placement.parent ? *placement.parent : Engine::Get<Scenes>().MainRoot();

    CloneMap clones;
    GameObject& clone = *ObjectBuilder::Clone(source, clones).release();
    // The clone has no parent yet, so world values are converted by hand. With an unrotated,
    // unscaled parent at (10, 0, 0), a requested (12, 0, 0) becomes the local (2, 0, 0).
    if (placement.position) clone.SetLocalPosition(parent.InverseTransformPoint(*placement.position));
    if (placement.rotation) clone.SetLocalRotation(glm::inverse(parent.Rotation()) * *placement.rotation);
    if (placement.localScale) clone.SetLocalScale(*placement.localScale);
    if (placement.active) clone.SetActive(*placement.active);
    // Comes last, so that the clone enters the scene with its final place and active flag.
    clone.SetParent(&parent);
    // Finds the counterpart of what was passed in: the clone's root for an object, the matching
    // component for a component.
    return *clones.Map(original.GetHandle()).Resolve();
}

}  // namespace Veldra
