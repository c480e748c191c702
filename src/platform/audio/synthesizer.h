#pragma once

#include <cstdint>
#include <vector>

namespace Veldra {

template <class T>
class Schema;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

/// A slow swing of pitch or loudness.
struct Wobble {
    static void Describe(Schema<Wobble>& schema);

    float rate = 0;
    float depth = 0;
};

/// One voice of a sound: a note or a burst of noise, played once or several times. Times are seconds. A list of
/// frequencies is glided through over the length of a note.
struct SoundLayer {
    static void Describe(Schema<SoundLayer>& schema);

    Waveform wave = Waveform::Sine;
    std::vector<float> pitch{440};
    float volume = 1;

    float start = 0;
    /// 0 holds the layer all the way round a looping sound.
    float length = 0;
    float attack = 0.004f;
    float release = 0.02f;
    /// How fast a note dies away: 0 holds it, 4 rings like a string, 8 is a knock.
    float decay = 0;

    std::vector<float> lowPass, highPass, bandPass;
    float resonance = 0.7f;
    /// Depth in semitones.
    Wobble vibrato;
    /// Depth from 0 to 1.
    Wobble tremolo;
    /// Bends the wave with a second one at this multiple of its pitch: whole numbers are reeds, others bells and metal.
    float ringRatio = 0;
    float ringDepth = 1;

    /// A tune, in semitones above `pitch`; the whole of it is played `repeat` times, a note `every` so many seconds.
    std::vector<float> notes{0};
    int repeat = 1;
    float every = 0.1f;
    /// Each note comes up to this much later, and up to this many semitones off, by chance.
    float timeScatter = 0;
    float pitchScatter = 0;
};

/// What a sound is made from.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    /// The loudest sample, from 0 to 1.
    float volume = 0.6f;
    /// The length of a sound that repeats without a seam; 0 for one that ends.
    float loop = 0;
    /// How much of a room is heard, from 0 to 1.
    float reverb = 0;

    float Seconds() const;
};

inline constexpr int SoundSampleRate = 32'000;

/// The ratio of two frequencies that far apart.
float FromSemitones(float semitones);

/// Mono samples; the same recipe always gives the same ones.
std::vector<int16_t> Synthesize(const SoundRecipe& recipe);

}  // namespace Veldra
