#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// Makes object trees: from content, in two passes so that references may point anywhere, and from other trees.
class ObjectBuilder {
public:
    /// Makes the objects, with their components still at their defaults. `json` must last until `ReadComponents`.
    std::unique_ptr<GameObject> Build(Reader& reader, const Json& json);
    void ReadComponents(Reader& reader);
    static void Check(ContentCheck& check, const GameObject& object);

    /// A copy of the tree that belongs to no scene yet.
    static std::unique_ptr<GameObject> Clone(const GameObject& original, CloneMap& clones);

private:
    void ReadProperty(Reader& reader, const Json::Member& property, GameObject& object);
    void AddComponent(Reader& reader, const Json::Member& entry, GameObject& object);

    using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;
    static std::unique_ptr<GameObject> CloneObjects(const GameObject& original, CloneMap& clones,
                                                    ComponentPairs& pairs);

    std::vector<std::pair<Component*, const Json*>> unread;
    ReferenceScope::Bases bases;
};

}  // namespace Veldra
