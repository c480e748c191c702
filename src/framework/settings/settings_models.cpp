/*
 * Carries the sound and language settings between the saved data and the engine's Audio and
 * Localization. A change of language is noted in the data as it happens, and loading a save
 * carries it the other way.
 */
#include "framework/settings/settings_models.h"

#include "platform/audio/audio.h"
#include "platform/localization/localization.h"

namespace Veldra::Models {

VELDRA_MODEL(SoundModel, soundModel);
VELDRA_MODEL(LocalizationModel, localizationModel);
VELDRA_MODEL(TeleportToStartModel, teleportToStartModel);

void SoundModel::SetIsSoundsOn(bool on) {
    data.isSoundsOn = on;
    Engine::Get<Audio>().SetListenerVolume(on ? 1 : 0);
    OnSoundOnChanged.Raise();
}

void LocalizationData::Describe(Schema<LocalizationData>& schema) {
    schema.Field(VELDRA_MEMBER(LocalizationData, selectedLocaleCode));
    schema.Field(VELDRA_MEMBER(LocalizationData, localeWasDefined));
}

void LocalizationModel::OnEnable() {
    Listen(Engine::Get<Localization>().OnSelectedLocaleChanged, this, &LocalizationModel::NoteSelectedLocale);
    NoteSelectedLocale();
}

void LocalizationModel::NoteSelectedLocale() {
    data.selectedLocaleCode = Engine::Get<Localization>().SelectedLocale().code;
}

void LocalizationModel::ApplyData(const std::string& text) {
    Saved::ApplyData(text);
    // The exchange sets the flag and gives its old value. On the first run the code in the data is
    // no choice of the player's, so the language in use replaces it.
    if (!std::exchange(data.localeWasDefined, true)) {
        NoteSelectedLocale();
    } else if (const Locale* saved = Localization::FindLocale(data.selectedLocaleCode)) {
        // A saved code that matches no locale leaves the current language.
        Engine::Get<Localization>().SetSelectedLocale(*saved);
    }
    isInitialized = true;
}

}  // namespace Veldra::Models
