#pragma once

#include "platform/scene/component.h"
#include "platform/terrain/habitat.h"

namespace Veldra {

class Model;
class ModelInstances;

/// One sort of grass, flower or pebble.
struct CoverLayer : Habitat {
    static void Describe(Schema<CoverLayer>& schema);

    const Model* model = nullptr;
    /// How many stand on 100 square metres of ground that suits them.
    float density = 1;
    Vec2 scale{0.7f, 1.35f};
    /// From 0, upright, to 1, square to the ground.
    float lean = 0.5f;
    Color tint;
};

/// Keeps the ground cover off the ground inside a box, as beneath a floor laid close to the ground, through which
/// grass would otherwise poke.
class GroundCoverClearing : public Component {
public:
    static void Describe(Schema<GroundCoverClearing>& schema);

    bool Covers(Vec3 point) const {
        return Bounds::Around(center, size).Contains(Owner().InverseTransformPoint(point));
    }
    Bounds WorldBounds() const { return Bounds::Around(center, size).Transformed(Owner().WorldMatrix()); }
    /// Once it has moved: lets the cover grow back where it was, and takes it away where it is.
    void ClearWhereItStands();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    /// In its own space.
    Vec3 center, size{1};
    /// Where the cover was last taken away for it.
    Bounds clearedBounds;
};

/// Decorates the terrain near the camera. Only the patches around it exist, and each looks the same at every visit.
class GroundCover : public Component {
public:
    static void Describe(Schema<GroundCover>& schema);

private:
    struct Patch {
        std::optional<Int2> square;
        Ref<ModelInstances> instances;
    };

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Grow(const HeightField& field, Int2 square, ModelInstances& instances) const;
    /// Grows again the patches that overlap a clearing that came or went.
    void Regrow(const Bounds& region);

    std::vector<CoverLayer> layers;
    std::vector<Patch> patches;
};

}  // namespace Veldra
