#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class Sprite;

/// The look of one kind of pointer.
struct PointerSettings {
    static void Describe(Schema<PointerSettings>& schema);

    const Sprite* icon = nullptr;
    Veldra::Color Color;
};

struct PointerData {
    int id = 0;
    PointerSettings pointerSettings;
    Ref<GameObject> pointerPosition;
};

}  // namespace Veldra

namespace Veldra::Models {

/// The on-screen pointers to places in the world.
class PointersModel : public Component {
public:
    static constexpr int NoPointer = -1;

    static void Describe(Schema<PointersModel>& schema);

    /// Answers the new pointer's id, or `NoPointer` for an unknown index and while the pointers view is not shown.
    int ShowPointer(int index, GameObject& pointerPosition);
    /// Takes any id, also one that is no longer shown.
    void HidePointer(int id);
    const std::vector<PointerData>& ActivePointerDatas() const { return activePointerDatas; }

    Delegate<int(const PointerSettings&, GameObject&)> OnShowPointer;
    Event<int> OnHidePointer;
    Event<> OnActivePointersChanged;

private:
    std::vector<PointerSettings> pointers;
    std::vector<PointerData> activePointerDatas;
};

}  // namespace Veldra::Models
