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
    void LateUpdate() override;
    void Grow(const HeightField& field, Int2 square, ModelInstances& instances) const;

    std::vector<CoverLayer> layers;
    std::vector<Patch> patches;
};

}  // namespace Veldra
