/*
 * Gives the savers of a placed object their own keys by appending a number, then restores them
 * from the saved game. HasRecordsUnder tells beforehand whether a number already has data. Both
 * work from the two saver lists, so Check reports savers in the hierarchy that are in neither.
 */
#include "world/objects/world_object.h"

#include <algorithm>
#include <set>

#include "platform/storage/save_system.h"

namespace Veldra {

VELDRA_TYPE(MyInventorySaver);
VELDRA_TYPE(WorldObject);

void WorldObject::Describe(Schema<WorldObject>& schema) {
    schema.Field(VELDRA_MEMBER(WorldObject, worldObjectID)).Required();
    schema.Field(VELDRA_MEMBER(WorldObject, savers));
    schema.Field(VELDRA_MEMBER(WorldObject, inventorySavers));
}

// Meant for use before Initialize, which changes the keys: after Initialize(2) "Chest" is
// "Chest2", and asking about 3 would look up "Chest23".
bool WorldObject::HasRecordsUnder(int postfix) const {
    const SavedGame& game = Engine::Get<SaveSystem>().Game();
    const auto isTaken = [&](const auto& saver) {
        return saver && !game.GetData(saver->Key() + std::to_string(postfix)).empty();
    };
    return std::ranges::any_of(savers, isTaken) || std::ranges::any_of(inventorySavers, isTaken);
}

void WorldObject::Initialize(int postfix) {
    saveKeyPostfix = postfix;
    const auto restore = [postfix](Saver* saver) {
        if (!saver) return;
        // The key must be complete before Restore, or the saver would look under the bare key. A
        // second Initialize would append again.
        saver->SetKey(saver->Key() + std::to_string(postfix));
        saver->SetEnabled(true);
        saver->Restore();
    };
    std::ranges::for_each(savers, restore);
    std::ranges::for_each(inventorySavers, restore);
}

void WorldObject::DelelteWorldObject(bool destroyObject) {
    // Raised before the destruction, so that listeners still get a live object.
    OnPredelete.Raise(*this);
    if (destroyObject) Destroy(&Owner());
}

void WorldObject::Check(ContentCheck& check) const {
    std::set<std::string> keys;
    for (const Saver* saver : Owner().GetComponentsInChildren<Saver>(Inactive::Include)) {
        const std::string key = saver->Key();
        const auto isThis = [saver](const Saver* listed) { return listed == saver; };
        if (std::ranges::none_of(savers, isThis) && std::ranges::none_of(inventorySavers, isThis)) {
            check.Error(*saver, fmt::format("the saver \"{}\" is not listed by its WorldObject", key));
        }
        // "Chest1" with the postfix 2 would meet "Chest" with the postfix 12.
        if (key.back() >= '0' && key.back() <= '9') {
            check.Error(*saver, fmt::format("the key \"{}\" of a placeable's saver ends in a digit", key));
        }
        // The savers all get the same postfix, so keys that are equal here would stay equal in the
        // saved game.
        if (!keys.insert(key).second) check.Error(*saver, fmt::format("two savers have the key \"{}\"", key));
    }
}

}  // namespace Veldra
