/*
 * Places copies of templates at random spots on the active terrain, one rule after another, as
 * children of the scatter's object. A spot is kept if the rule's habitat suits it and the ground
 * is free, and is then taken, so earlier rules have first pick. The terrain must have woken
 * before, and ground that other objects reserve counts only if they took it before this `Awake`.
 */
#include "platform/terrain/scatter.h"

#include "platform/terrain/terrain.h"

namespace Veldra {
namespace {

/// Tries for each wanted copy before a rule is given up as asking for ground that is not there.
constexpr int AttemptsPerCopy = 2000;

}  // namespace

VELDRA_TYPE(Scatter);

void ScatterRule::Describe(Schema<ScatterRule>& schema) {
    schema.Base<Habitat>();
    schema.Field("template", &ScatterRule::source).Required();
    schema.Field(VELDRA_MEMBER(ScatterRule, count)).Required();
    schema.Field(VELDRA_MEMBER(ScatterRule, room));
    schema.Field(VELDRA_MEMBER(ScatterRule, scale));
    schema.Field(VELDRA_MEMBER(ScatterRule, lean));
}

void Scatter::Describe(Schema<Scatter>& schema) {
    schema.Field(VELDRA_MEMBER(Scatter, seed));
    schema.Field(VELDRA_MEMBER(Scatter, rules));
}

void Scatter::Awake() {
    Terrain* terrain = Terrain::Active();
    if (!terrain) return Log::Error("{} has no terrain to scatter on", Owner().Name());
    for (int index = 0; index < std::ssize(rules); ++index) Apply(rules[index], index, *terrain);
}

void Scatter::Apply(const ScatterRule& rule, int ruleIndex, Terrain& terrain) {
    const HeightField& field = terrain.Field();
    const Vec2 center = rule.radius > 0 ? rule.center : Vec2(field.Size() / 2);
    const float reach = rule.radius > 0 ? rule.radius : field.Size() / 2;
    // The seed fills the high half and the rule's index the low one, so each rule draws from its
    // own sequence, however many numbers the others use.
    Rng rng(static_cast<uint64_t>(seed) << 32 | static_cast<uint64_t>(ruleIndex));

    ScatterDensity& density = Engine::Get<ScatterDensity>();
    const float scale =
        std::ranges::find(density.unscaled, Owner().Name()) != density.unscaled.end() ? 1 : density.countScale;
    const int count = RoundToInt(static_cast<float>(rule.count) * scale);
    // At scale 4 there are four times the copies with half the radius each, so together they claim
    // the same area. Scales below 1 leave the room alone.
    const float room = rule.room / std::sqrt(std::max(scale, 1.0f));
    int placed = 0;
    // The tries are pooled: 5 copies share 10,000, however unevenly they are used up.
    for (int attempt = 0; attempt < count * AttemptsPerCopy && placed < count; ++attempt) {
        // Separate statements fix the order of the draws; swapping or adding one moves all later
        // copies of the rule.
        const float x = center.x + rng.Range(-reach, reach);
        const float z = center.y + rng.Range(-reach, reach);
        if (!rule.Suits(field, {x, z}) || !terrain.TakenGround().IsFree({x, z}, room)) continue;
        terrain.TakenGround().Take({x, z}, room);

        const Quat rotation = StandOn(field, {x, z}, rule.lean, rng.Range(0.0f, 360.0f));
        Placement placement(terrain.GroundAt({x, 0, z}), rotation, &Owner());
        placement.localScale = rule.source->LocalScale() * rng.Range(rule.scale.x, rule.scale.y);
        Instantiate(rule.source, placement);
        ++placed;
    }
    density.placed += placed;
    if (placed < count) {
        Log::Error("Rule {} of {} found ground for only {} of {}", ruleIndex, Owner().Name(), placed, count);
    }
}

}  // namespace Veldra
