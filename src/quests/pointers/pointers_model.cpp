/*
 * Keeps the list of pointers in use and passes requests to show or hide one to whoever is bound to
 * its delegate and event. PointerTarget asks for a pointer when enabled and gives its id back when
 * disabled.
 */
#include "quests/pointers/pointers_model.h"

#include "framework/models/models_holder.h"
#include "platform/ui/sprite.h"

namespace Veldra {

void PointerSettings::Describe(Schema<PointerSettings>& schema) {
    schema.Field(VELDRA_MEMBER(PointerSettings, icon));
    schema.Field("color", &PointerSettings::Color);
}

/// Shows a pointer on its object, or on another, while it is enabled.
class PointerTarget : public Component {
public:
    static void Describe(Schema<PointerTarget>& schema) {
        schema.Field(VELDRA_MEMBER(PointerTarget, index));
        schema.Field(VELDRA_MEMBER(PointerTarget, target));
    }

private:
    // If this answers NoPointer, the request is not repeated until the component is enabled again.
    void OnEnable() override { pointerId = GameModels().pointersModel->ShowPointer(index, target ? *target : Owner()); }
    void OnDisable() override { GameModels().pointersModel->HidePointer(pointerId); }

    int index = 0;
    Ref<GameObject> target;
    int pointerId = Models::PointersModel::NoPointer;
};

VELDRA_TYPE(PointerTarget);

}  // namespace Veldra

namespace Veldra::Models {

VELDRA_MODEL(PointersModel, pointersModel);

void PointersModel::Describe(Schema<PointersModel>& schema) { schema.Field(VELDRA_MEMBER(PointersModel, pointers)); }

int PointersModel::ShowPointer(int index, GameObject& pointerPosition) {
    if (!OnShowPointer || index < 0 || index >= std::ssize(pointers)) return NoPointer;
    // The bound view makes the id, and the entry is stored under it so that HidePointer can find
    // it later.
    const int id = OnShowPointer(pointers[index], pointerPosition);
    activePointerDatas.push_back({id, pointers[index], &pointerPosition});
    OnActivePointersChanged.Raise();
    return id;
}

void PointersModel::HidePointer(int id) {
    // The view hears of it before the entry goes. An unknown id, NoPointer included, erases
    // nothing but still raises the change event.
    OnHidePointer.Raise(id);
    const auto shown = std::ranges::find(activePointerDatas, id, &PointerData::id);
    if (shown != activePointerDatas.end()) activePointerDatas.erase(shown);
    OnActivePointersChanged.Raise();
}

}  // namespace Veldra::Models
