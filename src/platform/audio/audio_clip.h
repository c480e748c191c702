#pragma once

#include "platform/audio/synthesizer.h"
#include "platform/content/content.h"

namespace Veldra {

/// A sound. Its samples are made from the recipe when it is first heard.
class AudioClip : public Asset {
public:
    static void Describe(Schema<AudioClip>& schema);

    SoundRecipe Recipe() const { return {layers, volume, loop, reverb}; }
    /// Seconds.
    float Length() const { return length; }
    /// Each time it is played it sounds up to this many semitones higher or lower.
    float PitchVariation() const { return loop > 0 ? 0 : pitchVariation; }

protected:
    void Finalize(ContentCheck& check) override;

private:
    std::vector<SoundLayer> layers;
    float volume = 0.6f;
    float loop = 0;
    float reverb = 0;
    float pitchVariation = 1;
    float length = 0;
};

}  // namespace Veldra
