/*
 * Outlines an object in a set colour, for whoever draws `IOutlineTarget`s.
 */
#include "framework/interaction/outline_target.h"

#include "platform/render/mesh_renderer.h"

namespace Veldra {

/// For an object that needs nothing but an outline.
class OutlineTarget : public Component, public IOutlineTarget {
public:
    static void Describe(Schema<OutlineTarget>& schema) {
        schema.Field(VELDRA_MEMBER(OutlineTarget, outlineColor));
        schema.Field(VELDRA_MEMBER(OutlineTarget, renderers));
    }

    int GetColor() const override { return outlineColor; }
    // The list is used as content gives it; unlike `InteractionObject`, nothing here searches for
    // renderers.
    std::span<const Ref<MeshRenderer>> GetRenderers() const override { return renderers; }

private:
    // Raised while the target still exists, so listeners can use the reference they receive.
    void OnDisable() override { OnDeactivate.Raise(*this); }

    int outlineColor = 0;
    std::vector<Ref<MeshRenderer>> renderers;
};

VELDRA_TYPE(OutlineTarget);

}  // namespace Veldra
