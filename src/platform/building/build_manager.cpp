/*
 * Keeps the register of placed pieces and, after a support change, works out which of them still
 * stand. The test is a flood fill: pieces that need no support or touch the ground are the
 * starting points, and standing passes from carrier to carried. Whatever the fill does not reach
 * collapses.
 */
#include "platform/building/build_manager.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/building/piece.h"
#include "platform/scene/singleton.h"

namespace Veldra {

VELDRA_TYPE(BuildManager);

void BuildManager::Describe(Schema<BuildManager>& schema) { schema.Field(VELDRA_MEMBER(BuildManager, pieces)); }

void BuildManager::Awake() { ClaimInstance(Instance, this); }

const PieceBehaviour* BuildManager::GetPieceByName(std::string_view name) const {
    for (const Template<PieceBehaviour>& piece : pieces) {
        if (piece->Name() == name) return piece.Get();
    }
    return nullptr;
}

void BuildManager::Update() {
    // The flag is cleared before anything collapses, so a support change reported during a
    // collapse is weighed in the next Update.
    if (!std::exchange(supportIsStale, false)) return;
    for (const Ref<PieceBehaviour>& piece : UnsupportedPieces()) piece->Collapse();
}

// Support spreads from the ground upwards, so pieces that only lean on each other fall together.
std::vector<Ref<PieceBehaviour>> BuildManager::UnsupportedPieces() const {
    // Maps a carrier to the pieces resting on it, the reverse of what FindSupport returns.
    std::unordered_map<const PieceBehaviour*, std::vector<const PieceBehaviour*>> carries;
    std::vector<const PieceBehaviour*> frontier;
    for (const PieceBehaviour* piece : placedPieces) {
        const auto* physics = piece->FindCondition<ExternalPhysicsCondition>();
        // Pieces without the physics condition, or with a sleeping one, stand unconditionally and
        // can carry others.
        if (!physics || physics->IsSleeping()) {
            frontier.push_back(piece);
            continue;
        }
        PieceSite site;
        site.position = piece->Position();
        site.rotation = piece->Owner().Rotation();
        const auto support = physics->FindSupport(*piece, site);
        if (support.ground) frontier.push_back(piece);
        for (const PieceBehaviour* carrier : support.pieces) carries[carrier].push_back(piece);
    }

    std::unordered_set<const PieceBehaviour*> standing(frontier.begin(), frontier.end());
    // With A on the ground, B on A and C on B, the frontier goes from A to B to C. Once A is
    // removed, nothing starts the fill and both B and C are returned.
    while (!frontier.empty()) {
        const PieceBehaviour* carrier = frontier.back();
        frontier.pop_back();
        for (const PieceBehaviour* carried : carries[carrier]) {
            // Only a first visit is queued, so pieces that carry each other can't keep the loop
            // going.
            if (standing.insert(carried).second) frontier.push_back(carried);
        }
    }

    std::vector<Ref<PieceBehaviour>> unsupported;
    for (PieceBehaviour* piece : placedPieces) {
        if (!standing.contains(piece)) unsupported.emplace_back(piece);
    }
    return unsupported;
}

}  // namespace Veldra
