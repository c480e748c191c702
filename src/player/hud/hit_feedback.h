#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"

namespace Veldra::Views {

/// A flash over the screen for each hit, and marks that point at the attackers. Both run on real time.
class PlayerDamagedView : public ViewBase {
public:
    static void Describe(Schema<PlayerDamagedView>& schema);

    void Flash();
    /// Takes the mark that was used longest ago.
    void PointAt(GameObject& player, GameObject& attacker);

protected:
    void OnEnable() override;

private:
    Routine FadeFlash();
    Routine Track(Ref<Image> mark, Ref<GameObject> player, Ref<GameObject> attacker) const;

    Ref<Image> image;
    float startAnimationAlpha = 0.5f;
    float animationDuration = 0.5f;
    std::vector<Ref<Image>> damageDirectionImages;
    Ease fadeEase = Ease::InExpo;
    float startImageAlpha = 0.4f;
    float animationTime = 1;

    RoutineHandle flash;
    size_t marksUsed = 0;
};

class PlayerDamagedViewController : public ViewControllerBase<PlayerDamagedView> {
protected:
    void Show() override;
};

}  // namespace Veldra::Views
