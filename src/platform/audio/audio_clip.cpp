#include "platform/audio/audio_clip.h"

namespace Veldra {
namespace {

constexpr float LongestSeconds = 60;
constexpr int MostRepeats = 1000;

std::string_view FaultOf(const SoundLayer& layer, bool loops) {
    for (const auto* frequencies : {&layer.pitch, &layer.lowPass, &layer.highPass, &layer.bandPass}) {
        if (std::ranges::any_of(*frequencies, [](float hertz) { return hertz <= 0; })) {
            return "frequencies must be above 0";
        }
    }
    if (layer.pitch.empty() || layer.notes.empty()) return "\"pitch\" and \"notes\" must not be empty";
    if (layer.length == 0 && !loops) return "\"length\" is needed unless the sound has a \"loop\"";
    if (layer.length > LongestSeconds) return "\"length\" is too long";
    if (layer.repeat < 1 || layer.repeat > MostRepeats) return "\"repeat\" is out of range";
    if (layer.resonance <= 0) return "\"resonance\" must be above 0";
    if (std::min({layer.start, layer.length, layer.every, layer.timeScatter, layer.decay}) < 0) {
        return "times and \"decay\" must not be negative";
    }
    return {};
}

}  // namespace

VELDRA_ASSET(AudioClip, "sounds", "sound");

void Wobble::Describe(Schema<Wobble>& schema) {
    schema.Field("rate", &Wobble::rate).Required();
    schema.Field("depth", &Wobble::depth).Required();
}

void SoundLayer::Describe(Schema<SoundLayer>& schema) {
    schema.Field("wave", &SoundLayer::wave);
    schema.Field("pitch", &SoundLayer::pitch);
    schema.Field("volume", &SoundLayer::volume);
    schema.Field("start", &SoundLayer::start);
    schema.Field("length", &SoundLayer::length);
    schema.Field("attack", &SoundLayer::attack);
    schema.Field("release", &SoundLayer::release);
    schema.Field("decay", &SoundLayer::decay);
    schema.Field("lowPass", &SoundLayer::lowPass);
    schema.Field("highPass", &SoundLayer::highPass);
    schema.Field("bandPass", &SoundLayer::bandPass);
    schema.Field("resonance", &SoundLayer::resonance);
    schema.Field("vibrato", &SoundLayer::vibrato);
    schema.Field("tremolo", &SoundLayer::tremolo);
    schema.Field("ringRatio", &SoundLayer::ringRatio);
    schema.Field("ringDepth", &SoundLayer::ringDepth);
    schema.Field("notes", &SoundLayer::notes);
    schema.Field("repeat", &SoundLayer::repeat);
    schema.Field("every", &SoundLayer::every);
    schema.Field("timeScatter", &SoundLayer::timeScatter);
    schema.Field("pitchScatter", &SoundLayer::pitchScatter);
}

void AudioClip::Describe(Schema<AudioClip>& schema) {
    schema.Field("layers", &AudioClip::layers).Required();
    schema.Field("volume", &AudioClip::volume);
    schema.Field("loop", &AudioClip::loop);
    schema.Field("reverb", &AudioClip::reverb);
    schema.Field("pitchVariation", &AudioClip::pitchVariation);
}

void AudioClip::Finalize(ContentCheck& check) {
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string_view fault = FaultOf(layers[i], loop > 0);
        if (!fault.empty()) return check.Error(*this, "layers", fmt::format("layer {}: {}", i, fault));
    }
    length = Recipe().Seconds();
    if (length <= 0 || length > LongestSeconds) {
        check.Error(*this, fmt::format("a sound must last between 0 and {} seconds", LongestSeconds));
    }
}

}  // namespace Veldra
