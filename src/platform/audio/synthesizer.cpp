/*
 * Turns a `SoundRecipe` into 16-bit mono samples. `Synthesize` sizes one float mix from `Seconds`,
 * and `AddLayer` plays every note of a layer into it through a fresh `Voice`, which runs
 * oscillator, filters and loudness in turn. Reverb is then added over the whole mix, and the
 * result is scaled to the wanted peak. All layers draw from one `Chance`, so the order of layers,
 * notes and draws is part of the result.
 */
#include "platform/audio/synthesizer.h"

#include <array>
#include <random>

#include "platform/core/math.h"

namespace Veldra {
namespace {

constexpr float Turn = 2 * Pi;
constexpr float SampleSeconds = 1.0f / SoundSampleRate;
/// Pitch, loudness and filters are worked out once for this many samples.
constexpr size_t BlockSamples = 32;
constexpr float LoopOverlapSeconds = 0.5f;
constexpr float ReverbTailSeconds = 0.9f;
constexpr float LowestHertz = 10;
// 14,400 Hz, kept below half the sample rate, where the tangent in `Filter::Tune` would shoot up.
constexpr float HighestHertz = SoundSampleRate * 0.45f;

size_t ToSamples(float seconds) { return static_cast<size_t>(std::max(RoundToInt(seconds * SoundSampleRate), 0)); }

// 12 semitones double a frequency, -12 halve it, and 7 multiply it by about 1.498.
float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

// Moves by equal ratios, as the ear hears pitch: halfway through {220, 880} gives 220 * 4^0.5 =
// 440. At the end both indices are the last one, so the ratio is 1. The list must not be empty.
float Glide(const std::vector<float>& frequencies, float progress) {
    const float place = Clamp01(progress) * static_cast<float>(frequencies.size() - 1);
    const auto index = static_cast<size_t>(place);
    const float from = frequencies[index];
    const float to = frequencies[std::min(index + 1, frequencies.size() - 1)];
    return from * std::pow(to / from, place - static_cast<float>(index));
}

/// Its own generator keeps sounds from using up the game's random numbers.
class Chance {
public:
    float Unit() { return static_cast<float>(engine()) / static_cast<float>(std::minstd_rand::max()); }
    float Signed() { return 2 * Unit() - 1; }

private:
    // Seeded by default, so every `Synthesize` call draws the same numbers and a recipe always
    // sounds the same.
    std::minstd_rand engine;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // Changes only the coefficients. The states carry on, so a note can be retuned at every block
    // without a click.
    void Tune(float cutoff, float resonance) {
        gain = std::tan(Pi * Clamp(cutoff, LowestHertz, HighestHertz) * SampleSeconds);
        damping = 1 / resonance;
        scale = 1 / (1 + gain * (gain + damping));
    }

    Output Step(float input) {
        // `scale` solves for the high output directly, although it depends on the band and low
        // outputs of the same sample.
        const float high = (input - (gain + damping) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, band, high};
    }

private:
    float gain = 0, damping = 1, scale = 1;
    float bandState = 0, lowState = 0;
};

/// Plays one note of a layer.
class Voice {
public:
    Voice(const SoundLayer& layer, float transpose, Chance& chance)
        : layer(layer), transpose(transpose), chance(chance) {}

    /// A note that runs past the end wraps round to the start, which is what makes a loop seamless.
    void AddTo(std::vector<float>& mix, size_t firstSample) {
        const size_t count = ToSamples(layer.length);
        float loudness = 0, slope = 0;
        for (size_t i = 0; i < count; ++i) {
            // Every 32 samples, or 1 millisecond, the slow values are renewed. Loudness runs in a
            // straight line to its value at the block's end, since steps would be heard as a buzz.
            // It may start from 0 because `LoudnessAt(0)` is 0.
            if (i % BlockSamples == 0) {
                Tune(static_cast<float>(i) * SampleSeconds);
                slope = (LoudnessAt(static_cast<float>(i + BlockSamples) * SampleSeconds) - loudness) / BlockSamples;
            }
            mix[(firstSample + i) % mix.size()] += Filtered(Oscillate()) * loudness;
            loudness += slope;
        }
    }

private:
    void Tune(float time) {
        const float progress = time / layer.length;
        // Vibrato and transposition bend the filter cutoffs along with the pitch, so a note keeps
        // its colour at any height.
        const float bend = FromSemitones(layer.vibrato.depth * std::sin(Turn * layer.vibrato.rate * time)) * transpose;
        phaseStep = Clamp(Glide(layer.pitch, progress) * bend, LowestHertz, HighestHertz) * SampleSeconds;
        // Divided by `Turn` because phases here count whole turns, not radians. It fades with
        // `decay`, so a struck note starts bright and mellows.
        ringDepth = layer.ringRatio > 0 ? layer.ringDepth * std::exp(-layer.decay * progress) / Turn : 0;
        if (!layer.lowPass.empty()) lowPass.Tune(Glide(layer.lowPass, progress) * bend, layer.resonance);
        if (!layer.highPass.empty()) highPass.Tune(Glide(layer.highPass, progress) * bend, layer.resonance);
        if (!layer.bandPass.empty()) bandPass.Tune(Glide(layer.bandPass, progress) * bend, layer.resonance);
    }

    float LoudnessAt(float time) const {
        // At least one sample long, so an attack of 0 does not divide by zero; the same holds for
        // the release.
        const float rise = Clamp01(time / std::max(layer.attack, SampleSeconds));
        const float fall = Clamp01((layer.length - time) / std::max(layer.release, SampleSeconds));
        // Runs from 0 to `depth` and back, so tremolo only ever lowers the volume: a depth of 0.5
        // halves it at the lowest point.
        const float swing = layer.tremolo.depth * (1 - std::cos(Turn * layer.tremolo.rate * time)) / 2;
        // Quarter sines keep the power even where the end of a held noise overlaps its start.
        const float edges = std::sin(rise * Pi / 2) * std::sin(fall * Pi / 2);
        // Decay is measured against the note's length: 4 leaves about 2% at the end, however long
        // the note is.
        return layer.volume * edges * (1 - swing) * std::exp(-layer.decay * time / layer.length);
    }

    float Oscillate() {
        if (layer.wave == Waveform::Noise) return chance.Signed();
        phase = glm::fract(phase + phaseStep);
        float place = phase;
        if (ringDepth != 0) {
            ringPhase = glm::fract(ringPhase + phaseStep * layer.ringRatio);
            place = glm::fract(place + ringDepth * std::sin(Turn * ringPhase));
        }
        switch (layer.wave) {
            case Waveform::Triangle: return 4 * std::abs(place - 0.5f) - 1;
            case Waveform::Saw: return SmoothSaw(place);
            // Two saws half a turn apart cancel to a level: at 0.25 it is -0.5 - 0.5 = -1, and at
            // 0.75 it is 1.
            case Waveform::Square: return SmoothSaw(place) - SmoothSaw(glm::fract(place + 0.5f));
            default: return std::sin(Turn * place);
        }
    }

    /// The jump is rounded over a sample each way; a sharp one would fold back as a harsh whine.
    float SmoothSaw(float place) const {
        // Both corrections bring the wave to 0 at the jump: -1 + 1 just after it and 1 - 1 just
        // before. `Tune` keeps `phaseStep` above 0, so the division holds.
        const float afterJump = Clamp01(1 - place / phaseStep);
        const float beforeJump = Clamp01(1 - (1 - place) / phaseStep);
        return 2 * place - 1 + afterJump * afterJump - beforeJump * beforeJump;
    }

    // The filters run one after another, and an empty list leaves its filter out.
    float Filtered(float sample) {
        if (!layer.lowPass.empty()) sample = lowPass.Step(sample).low;
        if (!layer.highPass.empty()) sample = highPass.Step(sample).high;
        if (!layer.bandPass.empty()) sample = bandPass.Step(sample).band;
        return sample;
    }

    // Held by reference, so a voice must not outlive the layer or the generator.
    const SoundLayer& layer;
    const float transpose;
    Chance& chance;
    Filter lowPass, highPass, bandPass;
    float phase = 0, phaseStep = 0, ringPhase = 0, ringDepth = 0;
};

int NoteCount(const SoundLayer& layer) { return static_cast<int>(layer.notes.size()) * layer.repeat; }

// Takes its own copy of the layer, because a held one is rewritten below.
void AddLayer(std::vector<float>& mix, SoundLayer layer, float loop, Chance& chance) {
    if (layer.length == 0) {
        // In a loop of 4 seconds the note lasts 4.5: its last half second wraps round and fades
        // out under the first half second fading in.
        layer.length = loop + LoopOverlapSeconds;
        layer.attack = layer.release = LoopOverlapSeconds;
    }
    for (int note = 0; note < NoteCount(layer); ++note) {
        const float start = layer.start + static_cast<float>(note) * layer.every + layer.timeScatter * chance.Unit();
        // The tune starts over by remainder: with notes {0, 4, 7} played twice, note 4 is index 1,
        // 4 semitones up.
        const float semitones = layer.notes[note % layer.notes.size()] + layer.pitchScatter * chance.Signed();
        Voice(layer, FromSemitones(semitones), chance).AddTo(mix, ToSamples(start));
    }
}

/// Four dulled echoes whose delays share no rhythm.
void AddReverb(std::vector<float>& mix, float amount, bool loops) {
    constexpr std::array DelaySeconds{0.0437f, 0.0571f, 0.0713f, 0.0893f};
    constexpr float Feedback = 0.62f, Brightness = 0.55f;
    // Each delay line is fed from this copy, so the echoes of one do not run into the next.
    const std::vector<float> dry = mix;
    // A loop starts with the echoes of its own end.
    const size_t leadIn = loops ? std::min(ToSamples(ReverbTailSeconds), dry.size()) : 0;
    for (const float delay : DelaySeconds) {
        std::vector<float> line(ToSamples(delay));
        float dulled = 0;
        for (size_t step = 0; step < leadIn + dry.size(); ++step) {
            // In a loop of 64,000 samples the lead-in is 28,800: step 0 reads sample 35,200, and
            // step 28,800 reads sample 0.
            const size_t i = (step + dry.size() - leadIn) % dry.size();
            float& echo = line[step % line.size()];
            // `echo` still holds what was written one delay ago, so it must be read before it is
            // overwritten below. Each pass dulls it a little more.
            dulled += (echo - dulled) * Brightness;
            if (step >= leadIn) mix[i] += dulled * amount / 2;
            echo = dry[i] + dulled * Feedback;
        }
    }
}

}  // namespace

float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

float SoundRecipe::Seconds() const {
    if (loop > 0) return loop;
    float end = 0;
    for (const SoundLayer& layer : layers) {
        // Counts the latest possible start. Six notes 0.1 seconds apart and 0.2 long end at 0.5 +
        // 0.2 = 0.7 seconds, or 1.6 with reverb.
        const float lastStart = layer.start + static_cast<float>(NoteCount(layer) - 1) * layer.every;
        end = std::max(end, lastStart + layer.timeScatter + layer.length);
    }
    return end + (reverb > 0 ? ReverbTailSeconds : 0);
}

std::vector<int16_t> Synthesize(const SoundRecipe& recipe) {
    // At least one sample, as `AddTo` takes remainders by the mix's size.
    std::vector<float> mix(std::max<size_t>(ToSamples(recipe.Seconds()), 1));
    Chance chance;
    for (const SoundLayer& layer : recipe.layers) AddLayer(mix, layer, recipe.loop, chance);
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb, recipe.loop > 0);

    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // Layer volumes therefore matter only relative to each other: the loudest sample lands on the
    // recipe's volume, 0.6 giving about 19,660. A silent mix stays silent instead of dividing by
    // 0.
    const float scale = peak > 0 ? Clamp01(recipe.volume) * INT16_MAX / peak : 0;
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<int16_t>(mix[i] * scale);
    return samples;
}

}  // namespace Veldra
