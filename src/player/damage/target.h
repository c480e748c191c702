#pragma once

#include "framework/models/models_holder.h"
#include "player/damage/damage.h"
#include "player/damage/target_ids.h"

namespace Veldra {

/// Something that fights: a creature, the pet or the player. It is in `TargetsModel` while it is enabled and alive.
class Target : public Component {
public:
    static void Describe(Schema<Target>& schema);

    TargetID GetTargetID() const { return targetID; }
    GroupID GetGroupID() const { return groupID; }
    virtual IHealth& Health() const = 0;
    /// Found on or below the object when the target is enabled.
    IDamageable& Damageable() const { return *damageable; }

    /// What attackers look at, and how far above it they aim.
    GameObject& TargetTransform() const { return Owner(); }
    virtual float TargetOffsetY() const { return targetOffsetY; }
    void SetTargetOffsetY(float value) { targetOffsetY = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    TargetID targetID = TargetID::None;
    GroupID groupID = GroupID::None;
    float targetOffsetY = 1;

private:
    void FollowHealth();

    Ref<IDamageable> damageable;
};

class TargetPlayer : public Target {
public:
    TargetPlayer();

    IHealth& Health() const override;
    float TargetOffsetY() const override { return targetOffsetY + targetOffsetAdjusment; }

    /// Lowered while the player swims, so that attackers aim at what shows.
    float TargetOffsetAdjusment() const { return targetOffsetAdjusment; }
    void SetTargetOffsetAdjusment(float value) { targetOffsetAdjusment = value; }

private:
    float targetOffsetAdjusment = 0;
};

}  // namespace Veldra

namespace Veldra::Models {

/// Everything that is alive and can be fought.
class TargetsModel : public Component {
public:
    /// Copy it before a loop that can hurt, kill or spawn.
    std::span<const Ref<Target>> ActiveTargets() const { return activeTargets; }
    void AddTarget(Target& target);
    void RemoveTarget(Target& target);

    Event<> OnActiveTargetsChanged;

private:
    std::vector<Ref<Target>> activeTargets;
};

struct GroupRelation {
    static void Describe(Schema<GroupRelation>& schema);

    GroupID groupID = GroupID::None;
    AI::Relation relation = AI::Relation::Friendly;
};

/// How one faction regards others.
struct GroupRelations {
    static void Describe(Schema<GroupRelations>& schema);

    GroupID groupID = GroupID::None;
    std::vector<GroupRelation> groupRelations;
};

/// The faction table. Where content is silent, a faction is friendly to itself and aggressive to every other.
class AITargetGoupsModel : public Component {
public:
    static void Describe(Schema<AITargetGoupsModel>& schema);

    /// How `group1` regards `group2`; the reverse may differ.
    AI::Relation GetRelation(GroupID group1, GroupID group2) const;

protected:
    void Awake() override;

private:
    AI::Relation ListedRelation(GroupID group1, GroupID group2) const;

    std::vector<GroupRelations> allGroupsRelations;
    std::vector<std::vector<AI::Relation>> relations;
};

}  // namespace Veldra::Models
