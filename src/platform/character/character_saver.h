#pragma once

#include "platform/storage/saver.h"

namespace Veldra {

struct CharacterSaveData {
    static void Describe(Schema<CharacterSaveData>& schema);

    Vec3 position;
    float heading = 0;
    float pitch = 0;
};

/// Keeps where the character on its object stands and looks.
class CharacterSaver : public Saved<CharacterSaveData> {
    void Awake() override { OnRecording(); }
    void OnRecording() override;
    void OnApplied() override;
};

}  // namespace Veldra
