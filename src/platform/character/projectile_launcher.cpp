/*
 * Lets an item be drawn and shoot projectiles taken from the pool. Draw builds up the share
 * `drawn`, Launch spends it as speed and hides the loaded projectile, and Reload shows that again.
 * All three set the share through SetDrawn, which also moves the nock.
 */
#include "platform/character/projectile_launcher.h"

#include "platform/character/first_person_view.h"
#include "platform/character/projectile.h"
#include "platform/scene/object_pool.h"

namespace Veldra {
namespace {

/// Where a shot crosses the line of sight.
constexpr float AimDistance = 12;

}  // namespace

VELDRA_TYPE(ProjectileLauncher);

void ProjectileLauncher::Describe(Schema<ProjectileLauncher>& schema) {
    schema.Field(VELDRA_MEMBER(ProjectileLauncher, projectile)).Required();
    schema.Field(VELDRA_MEMBER(ProjectileLauncher, speed));
    schema.Field(VELDRA_MEMBER(ProjectileLauncher, drawTime));
    schema.Field(VELDRA_MEMBER(ProjectileLauncher, leastDraw));
    schema.Field(VELDRA_MEMBER(ProjectileLauncher, launchOffset));
    schema.Field(VELDRA_MEMBER(ProjectileLauncher, nock));
    schema.Field(VELDRA_MEMBER(ProjectileLauncher, loadedProjectile));
    schema.Field(VELDRA_MEMBER(ProjectileLauncher, drawLength));
}

void ProjectileLauncher::Awake() {
    // SetDrawn measures from this rest position, so the pull doesn't add up from call to call.
    if (nock) restingNock = nock->LocalPosition();
}

// With a `drawTime` of 0.5, a frame of 0.1 s adds 0.2; the share stops at 1.
void ProjectileLauncher::Draw(float deltaTime) { SetDrawn(std::min(drawn + deltaTime / drawTime, 1.0f)); }

void ProjectileLauncher::Launch(GameObject& character) {
    const GameObject& eyes = character.GetComponentInChildren<FirstPersonView>()->Owner();
    const Vec3 start = eyes.TransformPoint(launchOffset);
    // Aims from the offset start at a point straight ahead of the eyes, so the path meets the line
    // of sight instead of running beside it.
    const Vec3 direction = Normalized(eyes.TransformPoint(Axis::Forward * AimDistance) - start);
    // Must be read before SetDrawn(0) clears it. A share of 0.6 at speed 30 launches at 18; no
    // draw at all counts as a full one.
    const float strength = drawn > 0 ? drawn : 1;
    SetDrawn(0);
    if (loadedProjectile) loadedProjectile->SetActive(false);

    Projectile& shot = Engine::Get<ObjectPool>().Take(projectile, {start, LookRotation(direction)});
    shot.Initialize(direction * speed * strength, {}, &character, this, false, -Axis::Up);
}

void ProjectileLauncher::Reload() {
    SetDrawn(0);
    if (loadedProjectile) loadedProjectile->SetActive(true);
}

void ProjectileLauncher::SetDrawn(float share) {
    drawn = share;
    if (nock) nock->SetLocalPosition(restingNock - Axis::Forward * drawLength * SmoothStep(0, 1, drawn));
}

}  // namespace Veldra
