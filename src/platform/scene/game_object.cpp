/*
 * Keeps a tree of objects with their places, activity and components, and tells running components
 * when these change. A move marks cached world matrices stale down the tree, and each is worked
 * out again when next read. A change of activity first sets the flags, then wakes the affected
 * components, then enables or disables them. Destroy only hands its target to LifeCycle, while the
 * destructor does the freeing.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"

namespace Veldra {
namespace {

// Searches breadth first: children join the end of the queue, so a nearer match wins over a deeper
// one. The loop goes by index because the insert can move the vector's storage.
GameObject* FindNearest(const GameObject& top, std::string_view name) {
    std::vector<GameObject*> open(top.Children().begin(), top.Children().end());
    for (size_t i = 0; i < open.size(); ++i) {
        GameObject* object = open[i];
        if (object->Name() == name && !object->IsDestroyed()) return object;
        open.insert(open.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

Routine DestroyLater(Ref<GameObject> object, float delaySeconds) {
    co_await Seconds(delaySeconds);
    Destroy(object);
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto* object = new GameObject;
    object->name = std::move(name);
    // SetParent rather than Attach, because it also refreshes activity: a new object starts
    // inactive in the hierarchy and becomes active here if its parent is.
    object->SetParent(parent ? parent : &Engine::Get<Scenes>().MainRoot());
    return *object;
}

// Does not take the object out of its parent's list, so whoever deletes a single child must see to
// that.
GameObject::~GameObject() {
    ReleaseHandle();
    for (const GameObject* child : std::exchange(children, {})) delete child;
    // Components go from last to first, and each leaves the list before it is freed, so no search
    // of the list finds one that is half gone.
    while (!components.empty()) {
        const std::unique_ptr<Component> last(components.back());
        components.pop_back();
        last->ReleaseHandle();
    }
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

const GameObject& GameObject::Top() const { return parent ? parent->Top() : *this; }

int GameObject::SceneIndex() const { return Top().sceneIndex; }

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
    if (parent) parent->ChildrenChanged();
}

void GameObject::RefreshActivity() {
    // All flags change before any step runs, so a step sees the hierarchy as it will stay.
    std::vector<Component*> affected;
    // Without a parent only a scene root counts as active, so a template's objects stay inactive
    // and run no steps.
    SpreadActivity(parent ? parent->activeInHierarchy : isSceneRoot, affected);
    for (Component* component : affected) component->WakeIfActive();
    for (Component* component : affected) component->SyncWithObject();
}

void GameObject::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf && !doomed;
    // Below an object whose state stays the same nothing can change either. If a parent is
    // switched on above a child with activeSelf false, the walk stops at that child.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    affected.insert(affected.end(), components.begin(), components.end());
    for (GameObject* child : children) child->SpreadActivity(active, affected);
}

// Parent() hides the scene root, so for "Main/Models/CoinsModel" this answers Models, while Top()
// answers Main.
GameObject& GameObject::Root() { return Parent() ? parent->Root() : *this; }

void GameObject::Attach(GameObject& newParent) {
    parent = &newParent;
    parent->children.push_back(this);
}

void GameObject::Detach() {
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlace) {
    if (!newParent) newParent = const_cast<GameObject*>(&Top());
    if (newParent == parent) return;
    // Also catches the object itself as its parent. A loop in the tree would make the walks up and
    // down endless.
    if (newParent->IsChildOf(*this)) return Log::Error("{} cannot be put below itself", Path());

    if (keepWorldPlace) {
        // The world place must be read before Detach, while the old parent still counts. The floor
        // avoids division by zero; a world scale of 6 under a parent of 2 becomes a local 3.
        const Vec3 parentScale = glm::max(newParent->WorldScale(), Vec3(1e-6f));
        localScale = WorldScale() / parentScale;
        localPosition = newParent->InverseTransformPoint(Position());
        // worldRotation can be read directly, because WorldScale() and Position() have just
        // brought it up to date.
        localRotation = glm::inverse(newParent->Rotation()) * worldRotation;
    }
    GameObject* oldParent = parent;
    Detach();
    Attach(*newParent);
    // Activity is still that of the old place here, so these notices reach the components that
    // were running before the move. RefreshActivity then switches them to suit the new parent.
    TransformChanged();
    HierarchyChanged();
    RefreshActivity();
    if (oldParent) oldParent->ChildrenChanged();
    newParent->ChildrenChanged();
}

int GameObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent) return;
    std::vector<GameObject*>& siblings = parent->children;
    // SetAsLastSibling relies on this clamp to turn INT32_MAX into the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    siblings.insert(siblings.begin() + index, this);
    HierarchyChanged();
    parent->ChildrenChanged();
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Without a slash the whole path is the name. With "A/B" the nearest A decides: if it has no B
    // below it, no other A is tried.
    GameObject* first = FindNearest(*this, path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

void GameObject::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    // Setting the same values again sends no notices and keeps the cached matrices.
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    TransformChanged();
}

const Mat4& GameObject::WorldMatrix() const {
    if (worldIsStale) {
        worldMatrix = Compose(localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (parent) {
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            // The parent's WorldMatrix() call above has refreshed its worldRotation, so the order
            // of these two lines matters.
            worldRotation = parent->worldRotation * localRotation;
        }
        worldIsStale = false;
    }
    return worldMatrix;
}

Quat GameObject::Rotation() const {
    // Called only to refresh worldRotation.
    WorldMatrix();
    return worldRotation;
}

Vec3 GameObject::WorldScale() const {
    const Mat4& matrix = WorldMatrix();
    // Lengths of the matrix's axes, so a mirrored axis also reads as positive.
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation);
}

void GameObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    if (!parent) return SetLocal(position, rotation, localScale);
    // One SetLocal for both, so components hear of one move and not two.
    SetLocal(parent->InverseTransformPoint(position), glm::normalize(glm::inverse(parent->Rotation()) * rotation),
             localScale);
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Mat3 axes(WorldMatrix());
    // An object scaled to nothing has no inside.
    return glm::determinant(axes) == 0 ? Vec3{} : glm::inverse(axes) * (world - Position());
}

void GameObject::Notify(void (Component::*callback)()) {
    // By index: a callback may add a component.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->running) (components[i]->*callback)();
    }
}

// Inactive objects are marked too, as their matrices can be read at any time. Components here are
// told before the children are marked, so a child's place read in the callback may still be the
// old one.
void GameObject::TransformChanged() {
    worldIsStale = true;
    Notify(&Component::OnTransformChanged);
    for (size_t i = 0; i < children.size(); ++i) children[i]->TransformChanged();
}

void GameObject::HierarchyChanged() {
    // Nothing below an inactive object is running, so the whole branch can be skipped.
    if (!activeInHierarchy) return;
    Notify(&Component::OnHierarchyChanged);
    for (size_t i = 0; i < children.size(); ++i) children[i]->HierarchyChanged();
}

void GameObject::ChildrenChanged() { Notify(&Component::OnChildrenChanged); }

// Only makes and links the component, without running a step; AddComponent adds the sync. The type
// is kept by address and must outlive the component.
Component& GameObject::Adopt(const TypeInfo& type) {
    auto* component = static_cast<Component*>(type.create());
    component->object = this;
    component->type = &type;
    components.push_back(component);
    return *component;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    Component& component = Adopt(type);
    component.SyncWithObject();
    return component;
}

// Visits an object's components before its children, depth first. Only children are tested for
// activeSelf, so a search that starts on an inactive object still looks at that object.
bool GameObject::AnyBelow(Inactive inactive, bool (*visit)(Component&, void*), void* context) const {
    const auto inComponent = [&](Component* component) { return !component->doomed && visit(*component, context); };
    const auto inChild = [&](const GameObject* child) {
        const bool counts = !child->doomed && (child->activeSelf || inactive == Inactive::Include);
        return counts && child->AnyBelow(inactive, visit, context);
    };
    return std::ranges::any_of(components, inComponent) || std::ranges::any_of(children, inChild);
}

bool GameObject::Call(std::string_view method, const Json& argument) {
    bool found = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        const MethodInfo* exposed = component.type->FindMethod(method);
        if (!exposed || component.doomed) continue;
        // Set before the call, so the answer tells whether a component exposes the method, not
        // whether it succeeded.
        found = true;
        Reader reader;
        Log::Guarded(method, [&] { exposed->call(&component, reader, argument); });
    }
    return found;
}

// A new name gets an empty slot, which NamedEvent fills. The type must match because NamedEvent
// casts the pointer unchecked. The returned reference holds only until another name is added, but
// the event itself does not move.
std::shared_ptr<void>& GameObject::NamedEventSlot(std::string_view eventName, const std::type_info& type) {
    const auto found = std::ranges::find(namedEvents, eventName, &NamedEventEntry::name);
    if (found == namedEvents.end()) return namedEvents.emplace_back(std::string(eventName), &type).event;
    if (*found->type != type) throw std::logic_error(fmt::format("two uses of {} differ in arguments", eventName));
    return found->event;
}

void Destroy(GameObject* object) {
    if (object) Engine::Get<LifeCycle>().Doom(*object);
}

void Destroy(Component* component) {
    if (component) Engine::Get<LifeCycle>().Doom(*component);
}

void Destroy(GameObject* object, float delaySeconds) {
    // The object stays as it is during the wait, and then goes through the plain Destroy.
    if (object) RunRoutine(object, DestroyLater(object, delaySeconds));
}

}  // namespace Veldra
