#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Veldra {

class Projectile;

/// Makes each use of the item on its object shoot at the middle of the view.
class ProjectileLauncher : public Component {
public:
    static void Describe(Schema<ProjectileLauncher>& schema);

    /// Goes on drawing: the farther, the faster the shot.
    void Draw(float deltaTime);
    bool IsDrawnEnough() const { return drawn >= leastDraw; }
    void Launch(GameObject& character);
    /// Makes it ready for the next use.
    void Reload();

private:
    void Awake() override;
    void SetDrawn(float share);

    Template<Projectile> projectile;
    /// At a full draw, and always for an item that is not drawn.
    float speed = 30;
    float drawTime = 0.5f;
    /// The share of a full draw below which nothing is let go.
    float leastDraw = 0.6f;
    /// From the eyes to where the projectile starts.
    Vec3 launchOffset;
    /// What is pulled back by `drawLength` metres, and what shows there until it is shot.
    Ref<GameObject> nock, loadedProjectile;
    float drawLength = 0;

    Vec3 restingNock;
    float drawn = 0;
};

}  // namespace Veldra
