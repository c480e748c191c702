/*
 * Fills a square of 9 by 9 patches around the camera with small models and reuses the patches as
 * the camera moves. A clearing never touches the models itself: it raises its bounds, Regrow makes
 * the patches there forget their square, and LateUpdate calls Grow for a patch whose square is not
 * the one it should hold. LateUpdate deals with moved clearings before it looks at the patches, so
 * both happen in the same frame. Grow seeds its random numbers from the square, which is why a
 * patch comes back looking the same.
 */
#include "platform/render/ground_cover.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/terrain/outline.h"
#include "platform/terrain/terrain.h"

namespace Veldra {
namespace {

constexpr float PatchSize = 10;
/// Patches on each side of the camera's own.
constexpr int Ring = 4;
constexpr int PatchesPerSide = 2 * Ring + 1;
constexpr float DensityArea = 100;

/// Squares a window apart share a patch, so a step moves only the row that it leaves behind.
int PatchIndex(Int2 square) {
    // The remainder of a negative number is negative in C++, so a side is added before the second
    // one: -1 gives -1, then 8, and 8 stays 8.
    const Int2 wrapped = (square % PatchesPerSide + PatchesPerSide) % PatchesPerSide;
    return wrapped.x + wrapped.y * PatchesPerSide;
}

/// The clearings in the loaded scenes, and news of each one that comes, goes or moves.
class GroundCoverClearings : public System {
public:
    std::vector<Ref<GroundCoverClearing>> all;
    /// Moved since the cover last grew, as a piece brought back from a save that is put in its place after it came.
    std::vector<Ref<GroundCoverClearing>> moved;
    Event<const Bounds&> OnChanged;
};

}  // namespace

VELDRA_TYPE(GroundCover);
VELDRA_TYPE(GroundCoverClearing);

void GroundCoverClearing::Describe(Schema<GroundCoverClearing>& schema) {
    schema.Field(VELDRA_MEMBER(GroundCoverClearing, center));
    schema.Field(VELDRA_MEMBER(GroundCoverClearing, size));
}

// Keeps the bounds it announces, so that the same ground can be given back later even if the
// object has moved by then.
void GroundCoverClearing::OnEnable() {
    auto& clearings = Engine::Get<GroundCoverClearings>();
    clearings.all.emplace_back(this);
    clearedBounds = WorldBounds();
    clearings.OnChanged.Raise(clearedBounds);
}

void GroundCoverClearing::OnDisable() {
    auto& clearings = Engine::Get<GroundCoverClearings>();
    std::erase(clearings.all, Ref<GroundCoverClearing>(this));
    clearings.OnChanged.Raise(clearedBounds);
    // It may have moved since it last cleared the ground; the cover grows back where it stands now, too.
    if (const Bounds now = WorldBounds(); now.min != clearedBounds.min || now.max != clearedBounds.max)
        clearings.OnChanged.Raise(now);
}

// Only queued here. A piece that moves several times in a frame may be queued as often, but after
// the first turn its bounds match and ClearWhereItStands returns at once.
void GroundCoverClearing::OnTransformChanged() { Engine::Get<GroundCoverClearings>().moved.emplace_back(this); }

void GroundCoverClearing::ClearWhereItStands() {
    if (!IsActiveAndEnabled()) return;
    const Bounds now = WorldBounds();
    if (now.min == clearedBounds.min && now.max == clearedBounds.max) return;
    auto& clearings = Engine::Get<GroundCoverClearings>();
    // Raises the old bounds while storing the new ones, which the next line raises. Without the
    // first, a bare spot would stay behind; without the second, grass would stay under the piece.
    clearings.OnChanged.Raise(std::exchange(clearedBounds, now));
    clearings.OnChanged.Raise(clearedBounds);
}

void CoverLayer::Describe(Schema<CoverLayer>& schema) {
    schema.Base<Habitat>();
    schema.Field(VELDRA_MEMBER(CoverLayer, model)).Required();
    schema.Field(VELDRA_MEMBER(CoverLayer, density));
    schema.Field(VELDRA_MEMBER(CoverLayer, scale));
    schema.Field(VELDRA_MEMBER(CoverLayer, lean));
    schema.Field(VELDRA_MEMBER(CoverLayer, tint));
}

void GroundCover::Describe(Schema<GroundCover>& schema) { schema.Field(VELDRA_MEMBER(GroundCover, layers)); }

void GroundCover::Awake() {
    patches.resize(PatchesPerSide * PatchesPerSide);
    for (Patch& patch : patches)
        patch.instances = &GameObject::Create("Patch", &Owner()).AddComponent<ModelInstances>();
}

void GroundCover::OnEnable() { Listen(Engine::Get<GroundCoverClearings>().OnChanged, this, &GroundCover::Regrow); }

// Only forgets the square; the old models stay until LateUpdate grows the patch again.
void GroundCover::Regrow(const Bounds& region) {
    for (Patch& patch : patches) {
        if (!patch.square) continue;
        const Vec2 corner = Vec2(*patch.square) * PatchSize;
        // Takes its height from the region, so that only x and z decide the overlap.
        const Bounds ground{{corner.x, region.min.y, corner.y},
                            {corner.x + PatchSize, region.max.y, corner.y + PatchSize}};
        if (ground.Overlaps(region)) patch.square.reset();
    }
}

void GroundCover::LateUpdate() {
    // The list is emptied before the loop, so a clearing that moves during it waits for the next
    // frame instead of changing the list being walked. An entry may be null once its clearing is
    // gone.
    for (GroundCoverClearing* clearing : std::exchange(Engine::Get<GroundCoverClearings>().moved, {})) {
        if (clearing) clearing->ClearWhereItStands();
    }
    const Terrain* terrain = Terrain::Active();
    const std::optional<View> view = Engine::Get<CameraDirector>().CurrentView();
    if (!terrain || !view) return;
    // Floor, not a plain cast, which would round towards zero: at x = -3 the camera is in square
    // -1, not 0.
    const Int2 center(glm::floor(OnMap(view->position) / PatchSize));
    for (int z = -Ring; z <= Ring; ++z) {
        for (int x = -Ring; x <= Ring; ++x) {
            const Int2 square = center + Int2(x, z);
            Patch& patch = patches[PatchIndex(square)];
            // A forgotten square is empty and so differs from any square, which makes Regrow's
            // patches grow here too.
            if (std::exchange(patch.square, square) != square) Grow(terrain->Field(), square, *patch.instances);
        }
    }
}

void GroundCover::Grow(const HeightField& field, Int2 square, ModelInstances& instances) const {
    instances.Clear();
    // Boundless in height, since the ground's height is not known yet; a clearing at any height
    // over the square is kept for the closer test.
    const Bounds ground{
        Vec3(square.x * PatchSize, -std::numeric_limits<float>::max(), square.y * PatchSize),
        Vec3((square.x + 1) * PatchSize, std::numeric_limits<float>::max(), (square.y + 1) * PatchSize)};
    std::vector<const GroundCoverClearing*> clearings;
    for (const GroundCoverClearing* clearing : Engine::Get<GroundCoverClearings>().all) {
        if (clearing && clearing->WorldBounds().Overlaps(ground)) clearings.push_back(clearing);
    }
    const auto isCleared = [&](Vec3 point) {
        return std::ranges::any_of(clearings,
                                   [&](const GroundCoverClearing* clearing) { return clearing->Covers(point); });
    };
    // Drawn from the same numbers whatever is cleared, so the rest of the patch looks as it did.
    Rng rng(static_cast<uint64_t>(square.x) << 32 | static_cast<uint32_t>(square.y));
    for (const CoverLayer& layer : layers) {
        // The random part rounds up or down by chance: a density of 2.3 over 100 square metres
        // gives 2 tries, or 3 in about three cases of ten.
        const int tries = FloorToInt(layer.density * PatchSize * PatchSize / DensityArea + rng.Value());
        for (int i = 0; i < tries; ++i) {
            // Braces fix the order of the two draws, x before y; as arguments in parentheses they
            // could come in either order.
            const Vec2 point = (Vec2(square) + Vec2{rng.Value(), rng.Value()}) * PatchSize;
            if (!layer.Suits(field, point)) continue;
            const Vec3 position(point.x, field.HeightAt(point.x, point.y), point.y);
            const Quat rotation = StandOn(field, point, layer.lean, rng.Range(0.0f, 360.0f));
            const Vec3 scale(rng.Range(layer.scale.x, layer.scale.y));
            // Tested after the last draw for this try. Skipping sooner would shift the numbers for
            // all that follows, and the plants outside the clearing would jump.
            if (isCleared(position)) continue;
            instances.Add(layer.model, Compose(position, rotation, scale), layer.tint);
        }
    }
}

}  // namespace Veldra
