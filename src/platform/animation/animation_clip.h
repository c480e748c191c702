#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/content/content.h"

namespace Veldra {

/// How far a bone is from its rest pose. Offsets blend by plain sums.
struct BoneOffset {
    void Add(const BoneOffset& other, float weight);

    Vec3 position;
    Vec3 angles;
    float growth = 0;
};

/// The keys of one channel; content may give a single number.
struct AnimationKeys {
    /// Passes through every key without overshooting it. `times` places the keys when there is one for each.
    float Sample(float fraction, std::span<const float> times, bool loop) const;

    std::vector<float> values;
};

template <>
struct Codec<AnimationKeys> {
    static void Read(Reader& reader, const Json& json, AnimationKeys& keys);
};

/// What a clip does to one bone.
struct AnimationTrack {
    static void Describe(Schema<AnimationTrack>& schema);

    bool Moves() const { return !x.values.empty() || !y.values.empty() || !z.values.empty(); }
    bool Turns() const { return !pitch.values.empty() || !yaw.values.empty() || !roll.values.empty(); }
    bool Grows() const { return !grow.values.empty(); }

    AnimationKeys x, y, z, pitch, yaw, roll, grow;
    std::vector<float> times;
    float phase = 0;
};

/// A call into game code at a moment of a clip.
struct AnimationEvent {
    static void Describe(Schema<AnimationEvent>& schema);

    float at = 0;
    std::string call;
    Json argument;
};

/// Keyframed motion of named bones.
class AnimationClip : public Asset {
public:
    static void Describe(Schema<AnimationClip>& schema);

    float Length() const { return length; }
    bool Loops() const { return loop; }
    /// Keyed by bone names, with spaces between those that share a track.
    const std::map<std::string, AnimationTrack>& Tracks() const { return bones; }
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// `progress` counts plays: 0.5 is the middle, and 1.5 the middle of a loop's second round.
    BoneOffset Sample(const AnimationTrack& track, float progress) const;

protected:
    void Check(ContentCheck& check) const override;

private:
    float length = 1;
    bool loop = false;
    std::vector<float> times;
    std::map<std::string, AnimationTrack> bones;
    std::vector<AnimationEvent> events;
};

}  // namespace Veldra
