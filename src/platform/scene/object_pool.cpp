/*
 * Hands out clones of templates and takes them back for reuse. Inactive clones wait in `spares`
 * under the handle of their original, while `members` remembers where each clone came from and
 * whether it is out. `Take` makes a clone only when no spare is left, and `Return` shelves it
 * below an object that survives scene loads.
 */
#include "platform/scene/object_pool.h"

#include "platform/scene/scenes.h"

namespace Veldra {

GameObject* ObjectPool::Take(std::string_view templateName, const Placement& placement) {
    if (const auto original = Template<>::Named(templateName)) return &Take(*original, placement);
    Log::Error("There is no template named \"{}\" to take from the pool", templateName);
    return nullptr;
}

GameObject& ObjectPool::Take(const GameObject& original, const Placement& placement) {
    std::vector<Ref<GameObject>>& spare = spares[original.GetHandle()];
    std::erase_if(spare, [](const Ref<GameObject>& object) { return !object || object->IsDestroyed(); });
    if (spare.empty()) {
        // Those that were destroyed while out, with their scene for one.
        std::erase_if(members, [](const auto& member) { return !member.first; });
        // Made inactive on the shelf, so a new clone then takes the same path as a reused one.
        Placement shelved(&Shelf());
        shelved.active = false;
        spare.emplace_back(&Instantiate(original, shelved));
    }
    GameObject& object = *spare.back();
    spare.pop_back();
    // The fresh `Member` also sets `isOut` back to true for a reused clone.
    members[&object] = {original.GetHandle()};

    object.SetParent(placement.parent ? placement.parent : &Engine::Get<Scenes>().MainRoot());
    object.SetLocal(original.LocalPosition(), original.LocalRotation(),
                    placement.localScale.value_or(original.LocalScale()));
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    // Activated last, when parent and place are final.
    object.SetActive(placement.active.value_or(true));
    return object;
}

void ObjectPool::Return(GameObject& object) {
    Member* member = FindIn(members, &object);
    if (!member || Engine::Current().IsShuttingDown()) return Destroy(&object);
    // A second return stops here; otherwise the object would be listed twice and handed to two
    // takers.
    if (!std::exchange(member->isOut, false)) return;
    const Handle original = member->original;
    object.SetActive(false);
    object.SetParent(&Shelf());
    spares[original].emplace_back(&object);
}

GameObject& ObjectPool::Shelf() {
    if (!shelf) {
        shelf = &GameObject::Create("Pool");
        Engine::Get<Scenes>().KeepAcrossLoads(*shelf);
    }
    return *shelf;
}

}  // namespace Veldra
