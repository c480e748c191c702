/*
 * Keeps the list of active targets in step with health and enabling, and answers how one group
 * regards another. A `Target` joins the list when enabled, checks again at each health change and
 * leaves when disabled. `AITargetGoupsModel` expands the sparse content list into a full square
 * table in `Awake`, so that `GetRelation` is a plain index lookup; until then the table is empty
 * and the answer is Neutral.
 */
#include "player/damage/target.h"

#include <algorithm>

#include "player/vitals/vitals.h"

namespace Veldra {

VELDRA_TYPE(TargetPlayer);

void Target::Describe(Schema<Target>& schema) {
    schema.Field(VELDRA_MEMBER(Target, targetID));
    schema.Field(VELDRA_MEMBER(Target, groupID));
    schema.Field(VELDRA_MEMBER(Target, targetOffsetY));
}

void Target::OnEnable() {
    damageable = Owner().GetComponentInChildren<IDamageable>();
    // A target enabled with empty health stays out until `FollowHealth` sees a change that leaves
    // it with some.
    if (!Health().IsEmpty()) GameModels().targetsModel->AddTarget(*this);
    Listen(Health().OnChanged, this, &Target::FollowHealth);
}

void Target::OnDisable() { GameModels().targetsModel->RemoveTarget(*this); }

void Target::FollowHealth() {
    // An earlier listener of the same change may have put this target away.
    if (Health().IsEmpty() || !IsActiveAndEnabled()) {
        GameModels().targetsModel->RemoveTarget(*this);
    } else {
        GameModels().targetsModel->AddTarget(*this);
    }
}

TargetPlayer::TargetPlayer() {
    targetID = TargetID::Player;
    groupID = GroupID::Player;
    targetOffsetY = 1.5f;
}

IHealth& TargetPlayer::Health() const { return *GameModels().playerHealthModel; }

}  // namespace Veldra

namespace Veldra::Models {

VELDRA_MODEL(TargetsModel, targetsModel);
VELDRA_MODEL(AITargetGoupsModel, aiTargetGoupsModel);

void TargetsModel::AddTarget(Target& target) {
    // Keeps one entry per target, since `FollowHealth` calls this at each health change that
    // leaves the target alive.
    if (std::ranges::count(activeTargets, Ref(&target)) == 0) activeTargets.emplace_back(&target);
    OnActiveTargetsChanged.Raise();
}

void TargetsModel::RemoveTarget(Target& target) {
    // Erases nothing when the target isn't listed, as when it dies and is disabled afterwards.
    // Listeners are told all the same.
    std::erase(activeTargets, &target);
    OnActiveTargetsChanged.Raise();
}

void GroupRelation::Describe(Schema<GroupRelation>& schema) {
    schema.Field(VELDRA_MEMBER(GroupRelation, groupID)).Required();
    schema.Field(VELDRA_MEMBER(GroupRelation, relation)).Required();
}

void GroupRelations::Describe(Schema<GroupRelations>& schema) {
    schema.Field(VELDRA_MEMBER(GroupRelations, groupID)).Required();
    schema.Field(VELDRA_MEMBER(GroupRelations, groupRelations));
}

void AITargetGoupsModel::Describe(Schema<AITargetGoupsModel>& schema) {
    schema.Field(VELDRA_MEMBER(AITargetGoupsModel, allGroupsRelations));
}

void AITargetGoupsModel::Awake() {
    const std::vector<GroupID> groups = EnumValues<GroupID>();
    for (const GroupID group1 : groups) {
        // Rows and columns follow the order of `EnumValues`, but `GetRelation` indexes by numeric
        // value, so the group values must run from 0 without gaps and in that order.
        std::vector<AI::Relation>& row = relations.emplace_back();
        for (const GroupID group2 : groups) row.push_back(ListedRelation(group1, group2));
    }
}

// The first matching entry wins, and the reverse pair isn't consulted. If content lists only
// Wolves to PassiveAnimals as Neutral, then Wolves to Wolves is Friendly, Wolves to Boars is
// Aggressive, and PassiveAnimals to Wolves is Aggressive too.
AI::Relation AITargetGoupsModel::ListedRelation(GroupID group1, GroupID group2) const {
    const auto entry = std::ranges::find(allGroupsRelations, group1, &GroupRelations::groupID);
    if (entry != allGroupsRelations.end()) {
        const auto listed = std::ranges::find(entry->groupRelations, group2, &GroupRelation::groupID);
        if (listed != entry->groupRelations.end()) return listed->relation;
    }
    return group1 == group2 ? AI::Relation::Friendly : AI::Relation::Aggressive;
}

AI::Relation AITargetGoupsModel::GetRelation(GroupID group1, GroupID group2) const {
    const auto row = static_cast<size_t>(group1), column = static_cast<size_t>(group2);
    // The table is square, so its row count bounds both indexes. A negative value turns into a
    // huge `size_t` and fails the same test.
    return row < relations.size() && column < relations.size() ? relations[row][column] : AI::Relation::Neutral;
}

}  // namespace Veldra::Models
