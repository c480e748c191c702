#pragma once

#include <map>

#include "platform/scene/component.h"

namespace Veldra {

/// Keeps inactive clones of templates for reuse, under each template's name.
class ObjectPool : public System {
public:
    /// A pooled or new clone, active at the given place. None, and an error in the log, if there is no such template.
    GameObject* Take(std::string_view templateName, const Placement& placement = {});
    GameObject& Take(const GameObject& original, const Placement& placement = {});

    template <std::derived_from<Component> T>
    T& Take(const Template<T>& original, const Placement& placement = {}) {
        return *Take(original->Owner(), placement).template GetComponent<T>();
    }

    /// Deactivates the object and keeps it. One that the pool did not make is destroyed; one it holds stays as it is.
    void Return(GameObject& object);

private:
    struct Member {
        Handle original;
        bool isOut = true;
    };

    GameObject& Shelf();

    std::map<Handle, std::vector<Ref<GameObject>>> spares;
    std::map<Ref<GameObject>, Member> members;
    Ref<GameObject> shelf;
};

}  // namespace Veldra
