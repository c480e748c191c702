/*
 * Keeps a list of the targets that are outlined now, and draws or drops their lines as
 * OutlineModel raises its events. A target enters the list once, is followed through its
 * OnDeactivate while it is there, and leaves it by request or by being deactivated, whichever
 * comes first.
 */
#include "player/interaction/outlines.h"

#include "framework/controllers/controller_base.h"
#include "platform/render/mesh_renderer.h"

namespace Veldra::Models {

VELDRA_MODEL(OutlineModel, outlineModel);

}  // namespace Veldra::Models

namespace Veldra::Controllers {

/// Switches the outlines of the targets' renderers on and off.
class OutlineController : public ControllerBase {
    void OnEnable() override {
        activeOutlineTargets.clear();
        Listen(GameModels().outlineModel->OnAddOutline, this, &OutlineController::Add);
        Listen(GameModels().outlineModel->OnRemoveOutline, this, &OutlineController::Remove);
    }

    void Add(IOutlineTarget& target) {
        const Ref<IOutlineTarget> added(&target);
        // A repeated request ends here, so OnDeactivate is subscribed to once per target. The
        // colour isn't read again either, until the target is removed and added anew.
        if (std::ranges::count(activeOutlineTargets, added) > 0) return;
        activeOutlineTargets.push_back(added);
        target.OnDeactivate.Add(this, &OutlineController::Remove);
        Draw(target);
    }

    void Remove(IOutlineTarget& target) {
        // Nothing erased means the target wasn't outlined, and its renderers are left alone.
        if (std::erase(activeOutlineTargets, Ref<IOutlineTarget>(&target)) == 0) return;
        target.OnDeactivate.Remove(this, &OutlineController::Remove);
        // A renderer shared with another target loses its line too: the outline says what was last asked of it.
        for (const Ref<MeshRenderer>& renderer : target.GetRenderers()) {
            if (Outline* outline = renderer ? renderer->GetComponent<Outline>() : nullptr) outline->SetEnabled(false);
        }
    }

    static void Draw(const IOutlineTarget& target) {
        for (const Ref<MeshRenderer>& renderer : target.GetRenderers()) {
            if (!renderer) continue;
            auto* outline = renderer->GetComponent<Outline>();
            // Made on first use; Remove only disables it, so a later Add finds it again.
            if (!outline) outline = &renderer->Owner().AddComponent<Outline>();
            outline->SetColorIndex(target.GetColor());
            outline->SetEnabled(true);
        }
    }

    std::vector<Ref<IOutlineTarget>> activeOutlineTargets;
};

VELDRA_TYPE(OutlineController);

}  // namespace Veldra::Controllers
