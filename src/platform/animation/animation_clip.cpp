/*
 * Turns the keys of a clip into bone offsets at a given moment, and checks clips as content.
 * Sample on the clip finds the fraction and the key times, then samples each channel on its own
 * with a cubic curve between neighbouring keys. KeyLine supplies keys beyond both ends, so the
 * curve needs no special case there. The curve divides by the time between keys, which is why the
 * checks insist on rising times.
 */
#include "platform/animation/animation_clip.h"

namespace Veldra {
namespace {

/// The slope at a key between two spans; flat at a peak or beside a hold, which is what keeps curves from overshooting.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

/// A channel's keys with their times, continued past both ends: round again for a loop, level otherwise.
struct KeyLine {
    int Count() const { return static_cast<int>(values.size()); }

    // With four keys in a loop, key -1 is key 3 and key 4 is key 0; without a loop they are keys 0
    // and 3.
    float Value(int key) const { return values[loop ? (key + Count()) % Count() : std::clamp(key, 0, Count() - 1)]; }

    float Time(int key) const {
        // Without a loop the shift is 2, because 1 would put the neighbour on top of the end key
        // and make Slope divide by zero. For keys at 0, 0.5 and 1, key -1 lies at -1 and key 3 at
        // 2.
        if (key < 0) return Time(key + Count()) - (loop ? 1 : 2);
        if (key >= Count()) return Time(key - Count()) + (loop ? 1 : 2);
        // Times count only when there is one for each value; otherwise the keys are spread evenly.
        if (times.size() == values.size()) return times[key];
        // Three keys lie at 0, 1/3 and 2/3 in a loop, which needs the last third to return to the
        // start, and at 0, 0.5 and 1 otherwise. Sample handles single keys earlier, so the divisor
        // is never 0.
        return static_cast<float>(key) / static_cast<float>(loop ? Count() : Count() - 1);
    }

    float Slope(int span) const { return (Value(span + 1) - Value(span)) / (Time(span + 1) - Time(span)); }

    // Borrowed from the caller, so a KeyLine must not outlive the keys it was made from.
    std::span<const float> values, times;
    bool loop;
};

bool AreKeyTimes(const std::vector<float>& times, bool loop) {
    if (times.empty()) return true;
    // Looks for a neighbour that is equal or smaller, so two keys at the same time are refused as
    // well.
    const bool rising = std::ranges::adjacent_find(times, std::greater_equal{}) == times.end();
    // In a loop a key at 1 would meet a first key at 0 of the next round, leaving a span of no
    // length.
    return rising && times.front() >= 0 && (loop ? times.back() < 1 : times.back() <= 1);
}

// True if any registered type has the method; it does not tell whether the object playing the clip
// has it.
bool IsKnownMethod(std::string_view name) {
    return std::ranges::any_of(RegisteredTypes(), [&](const TypeInfo* type) { return type->FindMethod(name); });
}

}  // namespace

void BoneOffset::Add(const BoneOffset& other, float weight) {
    position += other.position * weight;
    angles += other.angles * weight;
    growth += other.growth * weight;
}

float AnimationKeys::Sample(float fraction, std::span<const float> times, bool loop) const {
    // A channel without keys adds nothing, and a single key holds its value throughout.
    if (values.size() < 2) return values.empty() ? 0 : values.front();

    const KeyLine line{values, times, loop};
    // Starts before the first key, because a moment may lie there. With loop keys at 0.2 and 0.7,
    // fraction 0.1 falls in the span from -0.3 to 0.2, so t is 0.8.
    int span = -1;
    while (span + 1 < line.Count() && line.Time(span + 1) <= fraction) ++span;

    const float duration = line.Time(span + 1) - line.Time(span);
    const float t = (fraction - line.Time(span)) / duration;
    const float slope = line.Slope(span);
    // Both neighbouring spans share the slope at their common key, so the motion has no kink
    // there.
    const float leaving = SlopeBetween(line.Slope(span - 1), slope);
    const float arriving = SlopeBetween(slope, line.Slope(span + 1));
    // Rises by 0 at t = 0 and by the whole slope at t = 1, so the curve meets both keys. With two
    // unlooped keys, 0 and 1, the end slopes are flat, and a quarter of the way gives 0.15625.
    const float rise = slope * t * t * (3 - 2 * t) + leaving * t * (1 - t) * (1 - t) - arriving * t * t * (1 - t);
    return line.Value(span) + rise * duration;
}

void Codec<AnimationKeys>::Read(Reader& reader, const Json& json, AnimationKeys& keys) {
    if (json.IsNumber()) {
        reader.Read(json, keys.values.emplace_back());
    } else {
        reader.Read(json, keys.values);
    }
}

void AnimationTrack::Describe(Schema<AnimationTrack>& schema) {
    schema.Field(VELDRA_MEMBER(AnimationTrack, x));
    schema.Field(VELDRA_MEMBER(AnimationTrack, y));
    schema.Field(VELDRA_MEMBER(AnimationTrack, z));
    schema.Field(VELDRA_MEMBER(AnimationTrack, pitch));
    schema.Field(VELDRA_MEMBER(AnimationTrack, yaw));
    schema.Field(VELDRA_MEMBER(AnimationTrack, roll));
    schema.Field(VELDRA_MEMBER(AnimationTrack, grow));
    schema.Field(VELDRA_MEMBER(AnimationTrack, times));
    schema.Field(VELDRA_MEMBER(AnimationTrack, phase));
}

void AnimationEvent::Describe(Schema<AnimationEvent>& schema) {
    schema.Field(VELDRA_MEMBER(AnimationEvent, at));
    schema.Field(VELDRA_MEMBER(AnimationEvent, call)).Required();
    schema.Field(VELDRA_MEMBER(AnimationEvent, argument));
}

VELDRA_ASSET(AnimationClip, "clips", "animation clip");

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field(VELDRA_MEMBER(AnimationClip, length));
    schema.Field(VELDRA_MEMBER(AnimationClip, loop));
    schema.Field(VELDRA_MEMBER(AnimationClip, times));
    schema.Field(VELDRA_MEMBER(AnimationClip, bones));
    schema.Field(VELDRA_MEMBER(AnimationClip, events));
}

BoneOffset AnimationClip::Sample(const AnimationTrack& track, float progress) const {
    // The phase shifts loops only: progress 1.5 with phase 0.25 gives 0.75. Other clips stay on
    // their last pose once progress passes 1.
    const float fraction = loop ? Repeat(progress + track.phase, 1) : Clamp01(progress);
    // A track's own times replace those of the clip altogether.
    const std::span<const float> keyTimes = track.times.empty() ? times : track.times;
    const auto value = [&](const AnimationKeys& keys) { return keys.Sample(fraction, keyTimes, loop); };
    return {.position = {value(track.x), value(track.y), value(track.z)},
            .angles = {value(track.pitch), value(track.yaw), value(track.roll)},
            .growth = value(track.grow)};
}

void AnimationClip::Check(ContentCheck& check) const {
    constexpr std::string_view BadTimes = "times must rise from 0 to 1, and stay below 1 in a loop";
    if (length <= 0) check.Error(*this, "length", "a clip must last some time");
    if (!AreKeyTimes(times, loop)) check.Error(*this, "times", BadTimes);
    // One entry may name several bones, so the message quotes the whole key.
    for (const auto& [names, track] : bones) {
        if (!AreKeyTimes(track.times, loop)) check.Error(*this, "bones", fmt::format("{}: {}", names, BadTimes));
    }
    for (const AnimationEvent& event : events) {
        if (event.at < 0 || event.at > 1) check.Error(*this, "events", "\"at\" is a fraction of the clip, from 0 to 1");
        if (!IsKnownMethod(event.call)) check.Error(*this, "events", fmt::format("no method named \"{}\"", event.call));
    }
}

}  // namespace Veldra
