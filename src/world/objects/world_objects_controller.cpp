/*
 * Keeps the saved list of placed objects and the live objects in step. A new object comes either
 * by kind, through CreateWorldObject, or already standing in the world, through
 * RegisterCreatedWorldObject; both paths end in InitializeNew, which gives it a postfix and a
 * saved entry. After a load, RestoreWorldObjects rebuilds objects from the entries with the
 * postfixes they already have. Forget undoes both lists when an object announces its deletion.
 */
#include <set>

#include "framework/controllers/controller_base.h"
#include "framework/models/models_holder.h"
#include "world/objects/world_objects_model.h"

namespace Veldra::Controllers {

/// Gives placed objects their place in the saved game, brings them back after a load, and forgets deleted ones.
class WorldObjectsController : public ControllerBase {
    void OnEnable() override {
        model = GameModels().worldObjectsModel;
        Listen(model->OnApplyData, this, &WorldObjectsController::RestoreWorldObjects);
        Listen(model->OnRegisterCreatedWorldObject, this, [this](WorldObject& object) {
            AddToRegistry(object);
            InitializeNew(object);
        });
        // A single function instead of an event, because the caller needs the new object back.
        model->OnCreateWorldObject = [this](WorldObjectID id, Vec3 position, Quat rotation) {
            WorldObject* object = InstantiateObject(id, position, rotation);
            if (object) InitializeNew(*object);
            return object;
        };
    }

    void OnDisable() override {
        // The function captures this controller, so it goes when the controller is off;
        // CreateWorldObject then returns null.
        if (model) model->OnCreateWorldObject = nullptr;
    }

    WorldObject* InstantiateObject(WorldObjectID id, Vec3 position, Quat rotation) {
        const Template<WorldObject> original = model->Provider()[id];
        if (!original) {
            Log::Error("Error: there is no prefab in provider for world object with id: {}", NameOf(id));
            return nullptr;
        }
        WorldObject& object = Instantiate(original, {position, rotation, model->WorldObjectsHolder()});
        AddToRegistry(object);
        return &object;
    }

    // New and restored objects both pass through here, so each has its live reference and its link
    // to Forget.
    void AddToRegistry(WorldObject& object) {
        model->ActiveWorldObjects[object.GetWorldObjectID()].emplace_back(&object);
        object.OnPredelete.Add(this, &WorldObjectsController::Forget);
    }

    void InitializeNew(WorldObject& object) {
        // After a damaged list the count may lag behind the postfixes given out, whose records must stay their own.
        int postfix = model->SaveKeyPostfix();
        // With a count of 7, 8 is tried first, then 9 if 8 is listed or has records. At the
        // largest int the search goes on from 1, as adding one would overflow.
        do {
            postfix = postfix < std::numeric_limits<int>::max() ? postfix + 1 : 1;
        } while (IsListed(postfix) || object.HasRecordsUnder(postfix));
        model->SetSaveKeyPostfix(postfix);
        object.Initialize(postfix);
        model->WorldObjectSaveDatas().push_back({object.GetWorldObjectID(), postfix});
        // Told last, so that listeners find the object initialized and listed.
        model->WorldObjectCreated(object);
    }

    bool IsListed(int postfix) const {
        return std::ranges::any_of(model->WorldObjectSaveDatas(), [postfix](const Models::WorldObjectSaveData& entry) {
            return entry.saveKeyPostfix == postfix;
        });
    }

    void RestoreWorldObjects() {
        // A damaged list may name one object twice: the second would share the first's records, and double its
        // contents.
        std::set<int> listed;
        // The first entry with a postfix stays: of 3, 5, 3 the last is dropped.
        std::erase_if(model->WorldObjectSaveDatas(), [&listed](const Models::WorldObjectSaveData& entry) {
            return !listed.insert(entry.saveKeyPostfix).second;
        });
        for (const Models::WorldObjectSaveData& entry : model->WorldObjectSaveDatas()) {
            WorldObject* object = InstantiateObject(entry.id, {}, {});
            // A kind without a template is skipped, but its entry stays in the saved list.
            if (!object) continue;
            object->Initialize(entry.saveKeyPostfix);
            model->WorldObjectRestored(*object);
        }
    }

    void Forget(WorldObject& object) {
        const WorldObjectID id = object.GetWorldObjectID();
        std::erase(model->ActiveWorldObjects[id], Ref(&object));
        // Entries are equal only if both kind and postfix match, so others of the same kind stay.
        std::erase(model->WorldObjectSaveDatas(), Models::WorldObjectSaveData{id, object.SaveKeyPostfix()});
        for (Saver* saver : object.Savers()) {
            if (saver) saver->DeleteRecord();
        }
        model->PredeleteWorldObject(object);
    }

    Ref<Models::WorldObjectsModel> model;
};

VELDRA_TYPE(WorldObjectsController);

}  // namespace Veldra::Controllers
