/*
 * Copies position, heading and pitch from the character into its saved data, and hands them back
 * through the locomotion and the view.
 */
#include "platform/character/character_saver.h"

#include "platform/character/character_locomotion.h"
#include "platform/character/first_person_view.h"

namespace Veldra {

VELDRA_TYPE(CharacterSaver);

void CharacterSaveData::Describe(Schema<CharacterSaveData>& schema) {
    schema.Field(VELDRA_MEMBER(CharacterSaveData, position));
    schema.Field(VELDRA_MEMBER(CharacterSaveData, heading));
    schema.Field(VELDRA_MEMBER(CharacterSaveData, pitch));
}

void CharacterSaver::OnRecording() {
    data.position = Position();
    data.heading = GetComponent<CharacterLocomotion>()->Heading();
    if (const auto* view = Owner().GetComponentInChildren<FirstPersonView>(Inactive::Include))
        data.pitch = view->Pitch();
}

void CharacterSaver::OnApplied() {
    constexpr float BeyondAnyWorld = 5000;
    // A position further than 5000 from the origin drops the whole record, heading and pitch too.
    if (glm::length(data.position) > BeyondAnyWorld) return;
    GetComponent<CharacterLocomotion>()->Place(data.position, data.heading);
    // Set after placing, since the view's Snap zeroes the pitch when a teleport is announced.
    if (auto* view = Owner().GetComponentInChildren<FirstPersonView>(Inactive::Include)) view->SetPitch(data.pitch);
}

}  // namespace Veldra
