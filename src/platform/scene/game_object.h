#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/layers.h"

namespace Veldra {

class Component;

/// The name and arguments of an event that parties meet on through an object, without knowing one another:
/// `inline constexpr EventName<bool> OnEnableGameplayInput{"OnEnableGameplayInput"};`
template <class... Args>
struct EventName {
    std::string_view text;
};

enum class Inactive { Skip, Include };

/// A thing in a scene: a place in the world, children, and the components that make it what it is.
class GameObject final : public Object {
public:
    /// A new, active, empty object; without a parent it joins the main scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "Main/Models/CoinsModel", for messages.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    /// Colliders take the layer when they are enabled.
    void SetLayer(Layer value) { layer = value; }
    /// The build index of its scene; -1 for one that survives scene loads, and for a template.
    int SceneIndex() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the creation, enable or disable steps of the components on and below it before it returns.
    void SetActive(bool active);
    /// True from `Destroy` until the end of that frame, when the object goes.
    bool IsDestroyed() const { return doomed; }

    // Hierarchy

    /// None at the top of a scene.
    GameObject* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    GameObject& Root();
    /// Makes it the last child of `newParent`, or of its scene. Its local transform stays, unless `keepWorldPlace`.
    void SetParent(GameObject* newParent, bool keepWorldPlace = false);
    /// Changes with the hierarchy: copy it before a loop that adds or moves children.
    std::span<GameObject* const> Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// Also true of itself.
    bool IsChildOf(const GameObject& ancestor) const;
    /// The nearest descendant of that name, inactive ones too; "A/B" finds B below A. None if there is none.
    GameObject* Find(std::string_view path) const;

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocal(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocal(localPosition, rotation, localScale); }
    void SetLocalScale(Vec3 scale) { SetLocal(localPosition, localRotation, scale); }
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The scale along its own axes, its parents' included.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. `T` may be a base class or an interface. Searches begin with this object and go in hierarchy order.

    /// On an active object its creation and enable steps run at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    std::span<Component* const> Components() const { return components; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    /// The same into `found`, which is cleared first, so that a caller that asks every frame can keep one buffer.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, Inactive inactive = Inactive::Skip) const;

    /// Calls the method on each component whose schema exposes it, and answers whether there was one.
    bool Call(std::string_view method, const Json& argument = {});

    template <class... Args>
    Event<Args...>& NamedEvent(EventName<Args...> eventName) {
        std::shared_ptr<void>& event = NamedEventSlot(eventName.text, typeid(Event<Args...>));
        if (!event) event = std::make_shared<Event<Args...>>();
        return *static_cast<Event<Args...>*>(event.get());
    }

private:
    friend class Component;
    friend class LifeCycle;
    friend class ObjectBuilder;
    friend class Scenes;

    struct NamedEventEntry {
        std::string name;
        const std::type_info* type = nullptr;
        std::shared_ptr<void> event;
    };

    GameObject() = default;

    void Attach(GameObject& newParent);
    void Detach();
    Component& Adopt(const TypeInfo& type);
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
    void TransformChanged();
    void HierarchyChanged();
    void ChildrenChanged();
    void Notify(void (Component::*callback)());
    const GameObject& Top() const;
    std::shared_ptr<void>& NamedEventSlot(std::string_view eventName, const std::type_info& type);
    /// Walks the components on and below this object until `visit` answers true, which it then answers too.
    bool AnyBelow(Inactive inactive, bool (*visit)(Component&, void*), void* context) const;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    int sceneIndex = -1;

    // An object owns its children and components.
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<Component*> components;
    std::vector<NamedEventEntry> namedEvents;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable bool worldIsStale = true;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isSceneRoot = false;
    bool doomed = false;
};

/// Switches the object or component off now, and frees it at the end of the frame. None does nothing.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// Destroys the object after that much game time.
void Destroy(GameObject* object, float delaySeconds);

template <class T>
T* GameObject::GetComponent() const {
    for (Component* component : components) {
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (Component* component : components) {
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent) {
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(Inactive inactive) const {
    T* found = nullptr;
    const auto take = [](Component& component, void* result) {
        return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
    };
    AnyBelow(inactive, take, static_cast<void*>(&found));
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<T*> found;
    GetComponentsInChildren(found, inactive);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found, Inactive inactive) const {
    found.clear();
    const auto collect = [](Component& component, void* result) {
        if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<T*>*>(result)->push_back(match);
        return false;
    };
    AnyBelow(inactive, collect, &found);
}

}  // namespace Veldra
