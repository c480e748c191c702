#pragma once

#include "platform/core/engine.h"
#include "platform/scene/component.h"
#include "platform/terrain/habitat.h"

namespace Veldra {

class Terrain;

/// So many copies of a template on the ground that suits them.
struct ScatterRule : Habitat {
    static void Describe(Schema<ScatterRule>& schema);

    Template<GameObject> source;
    int count = 0;
    /// The radius that each copy keeps to itself.
    float room = 1.5f;
    Vec2 scale{0.85f, 1.2f};
    /// From 0, upright, to 1, square to the ground.
    float lean = 0;
};

/// Scales every rule's count, and shrinks the room around each copy to match: a way to measure how the game copes with
/// a far fuller world. It changes what saved lists point at, so only measurements set it.
struct ScatterDensity : System {
    float countScale = 1;
    /// Scatters on objects of these names keep their counts.
    std::vector<std::string> unscaled;
    /// How many copies all scatters together have placed.
    int placed = 0;
};

/// Fills its object with children by rules, in its `Awake`. They come in the same order and places on every machine,
/// which saved lists rely on.
class Scatter : public Component {
public:
    static void Describe(Schema<Scatter>& schema);

protected:
    void Awake() override;

private:
    void Apply(const ScatterRule& rule, int ruleIndex, Terrain& terrain);

    int seed = 0;
    std::vector<ScatterRule> rules;
};

}  // namespace Veldra
