/*
 * Describes sounds to the content system and refuses recipes that cannot be rendered. `Describe`
 * names the fields that content may set. `Finalize` then checks each layer and stores the length,
 * which `AudioDevice` later reads to decide whether to synthesise the clip at once or on another
 * thread.
 */
#include "platform/audio/audio_clip.h"

namespace Veldra {
namespace {

constexpr float LongestSeconds = 60;
constexpr int MostRepeats = 1000;

std::string_view FaultOf(const SoundLayer& layer, bool loops) {
    // `Glide` divides each frequency by the one before it, so a single 0 in a list would spoil a
    // pitch or a cutoff.
    for (const auto* frequencies : {&layer.pitch, &layer.lowPass, &layer.highPass, &layer.bandPass}) {
        if (std::ranges::any_of(*frequencies, [](float hertz) { return hertz <= 0; })) {
            return "frequencies must be above 0";
        }
    }
    // `Glide` counts from `size() - 1`, which wraps round to a huge number for an empty list.
    if (layer.pitch.empty() || layer.notes.empty()) return "\"pitch\" and \"notes\" must not be empty";
    // `AddLayer` replaces a length of 0 with the loop's length plus an overlap, so without a loop
    // there is nothing to take it from.
    if (layer.length == 0 && !loops) return "\"length\" is needed unless the sound has a \"loop\"";
    if (layer.length > LongestSeconds) return "\"length\" is too long";
    if (layer.repeat < 1 || layer.repeat > MostRepeats) return "\"repeat\" is out of range";
    if (layer.resonance <= 0) return "\"resonance\" must be above 0";
    // The least of the five is negative if any of them is. `attack` and `release` are left out:
    // `LoudnessAt` raises them to at least one sample.
    if (std::min({layer.start, layer.length, layer.every, layer.timeScatter, layer.decay}) < 0) {
        return "times and \"decay\" must not be negative";
    }
    return {};
}

}  // namespace

VELDRA_ASSET(AudioClip, "sounds", "sound");

void Wobble::Describe(Schema<Wobble>& schema) {
    schema.Field(VELDRA_MEMBER(Wobble, rate)).Required();
    schema.Field(VELDRA_MEMBER(Wobble, depth)).Required();
}

void SoundLayer::Describe(Schema<SoundLayer>& schema) {
    schema.Field(VELDRA_MEMBER(SoundLayer, wave));
    schema.Field(VELDRA_MEMBER(SoundLayer, pitch));
    schema.Field(VELDRA_MEMBER(SoundLayer, volume));
    schema.Field(VELDRA_MEMBER(SoundLayer, start));
    schema.Field(VELDRA_MEMBER(SoundLayer, length));
    schema.Field(VELDRA_MEMBER(SoundLayer, attack));
    schema.Field(VELDRA_MEMBER(SoundLayer, release));
    schema.Field(VELDRA_MEMBER(SoundLayer, decay));
    schema.Field(VELDRA_MEMBER(SoundLayer, lowPass));
    schema.Field(VELDRA_MEMBER(SoundLayer, highPass));
    schema.Field(VELDRA_MEMBER(SoundLayer, bandPass));
    schema.Field(VELDRA_MEMBER(SoundLayer, resonance));
    schema.Field(VELDRA_MEMBER(SoundLayer, vibrato));
    schema.Field(VELDRA_MEMBER(SoundLayer, tremolo));
    schema.Field(VELDRA_MEMBER(SoundLayer, ringRatio));
    schema.Field(VELDRA_MEMBER(SoundLayer, ringDepth));
    schema.Field(VELDRA_MEMBER(SoundLayer, notes));
    schema.Field(VELDRA_MEMBER(SoundLayer, repeat));
    schema.Field(VELDRA_MEMBER(SoundLayer, every));
    schema.Field(VELDRA_MEMBER(SoundLayer, timeScatter));
    schema.Field(VELDRA_MEMBER(SoundLayer, pitchScatter));
}

void AudioClip::Describe(Schema<AudioClip>& schema) {
    schema.Field(VELDRA_MEMBER(AudioClip, layers)).Required();
    schema.Field(VELDRA_MEMBER(AudioClip, volume));
    schema.Field(VELDRA_MEMBER(AudioClip, loop));
    schema.Field(VELDRA_MEMBER(AudioClip, reverb));
    schema.Field(VELDRA_MEMBER(AudioClip, pitchVariation));
}

void AudioClip::Finalize(ContentCheck& check) {
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string_view fault = FaultOf(layers[i], loop > 0);
        if (!fault.empty()) return check.Error(*this, "layers", fmt::format("layer {}: {}", i, fault));
    }
    // Comes after the layer checks, because `Seconds` works from the number of notes less one.
    length = Recipe().Seconds();
    // Catches an overlong loop, and short notes that add up: 700 of them 0.1 seconds apart last
    // about 70 seconds.
    if (length <= 0 || length > LongestSeconds) {
        check.Error(*this, fmt::format("a sound must last between 0 and {} seconds", LongestSeconds));
    }
}

}  // namespace Veldra
