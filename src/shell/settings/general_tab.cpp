/*
 * Runs the general settings tab. When shown, it fills the dropdown, toggles and slider from the
 * current settings and only then listens to them, so that what the player changes goes straight to
 * the model or service behind the control. The teleport button works differently: its caption and
 * state depend on the clock, so they are refreshed every frame while the tab is shown.
 */
#include "framework/settings/settings_models.h"
#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"
#include "monetization/consent/ads_consent.h"
#include "monetization/prompts/rate_game_model.h"
#include "platform/localization/localization.h"
#include "platform/services/device_service.h"
#include "platform/services/services.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/slider.h"
#include "player/controls/controls_models.h"
#include "player/movement/player_placement.h"

namespace Veldra::Views {

class SettingsGeneralView : public ViewBase {
public:
    static void Describe(Schema<SettingsGeneralView>& schema) {
        using V = SettingsGeneralView;
        schema.Field(VELDRA_MEMBER(V, languageDropdown)).Required();
        schema.Field(VELDRA_MEMBER(V, sensitivitySlider)).Required();
        schema.Field(VELDRA_MEMBER(V, autoAttackToggle)).Required();
        schema.Field(VELDRA_MEMBER(V, soundsToggle)).Required();
        schema.Field(VELDRA_MEMBER(V, teleportButton)).Required();
        schema.Field(VELDRA_MEMBER(V, privacyButton)).Required();
        schema.Field(VELDRA_MEMBER(V, rateGameButton)).Required();
        schema.Field(VELDRA_MEMBER(V, discordButton)).Required();
        schema.Field(VELDRA_MEMBER(V, webPageLink)).Required();
        schema.Field(VELDRA_MEMBER(V, communityLink)).Required();
    }

    Ref<Dropdown> languageDropdown;
    Ref<Slider> sensitivitySlider;
    Ref<Toggle> autoAttackToggle, soundsToggle;
    Ref<ButtonView> teleportButton, privacyButton, rateGameButton, discordButton;
    std::string webPageLink, communityLink;
};

class SettingsGeneralViewController : public ViewControllerBase<SettingsGeneralView> {
    void Show() override {
        Listen(View().teleportButton->Clicks(), this, &SettingsGeneralViewController::Teleport);
        Listen(View().privacyButton->Clicks(), this, &SettingsGeneralViewController::ShowPrivacy);
        Listen(View().rateGameButton->Clicks(), this, &SettingsGeneralViewController::Rate);
        Listen(View().discordButton->Clicks(), this,
               [this] { Services().device->OpenWebAddress(View().communityLink); });
        ConnectLanguages();
        ConnectControls();
        ShowTeleportWait();
    }

    void Update() override {
        if (IsShown()) ShowTeleportWait();
    }

    // The options keep the order of the available locales, so an index from the dropdown selects
    // the locale at the same index. The handler holds only a span, so the list behind it has to
    // stay alive and unchanged while the dropdown can report.
    void ConnectLanguages() {
        const std::span<const Locale> locales = Localization::AvailableLocales();
        std::vector<std::string> names;
        for (const Locale& locale : locales) names.emplace_back(locale.nativeName);
        Dropdown& list = *View().languageDropdown;
        list.SetOptions(std::move(names));
        // The index is a pointer difference, which holds only while the selected locale is an
        // element of that same list: the one at data() + 2 gives 2. Set silently, it does not
        // select the language again.
        list.SetValueWithoutNotify(static_cast<int>(&Engine::Get<Localization>().SelectedLocale() - locales.data()));
        Listen(list.OnValueChanged, this,
               [locales](int index) { Engine::Get<Localization>().SetSelectedLocale(locales[index]); });
    }

    void ConnectControls() {
        Models::AutoAttackModel* autoAttack = GameModels().autoAttackModel;
        View().autoAttackToggle->SetIsOnWithoutNotify(autoAttack->UseAutoAttack());
        Listen(View().autoAttackToggle->OnValueChanged, autoAttack, &Models::AutoAttackModel::SetUseAutoAttack);

        Models::SoundModel* sound = GameModels().soundModel;
        View().soundsToggle->SetIsOnWithoutNotify(sound->IsSoundsOn());
        Listen(View().soundsToggle->OnValueChanged, sound, &Models::SoundModel::SetIsSoundsOn);

        Models::ControllsModel* controls = GameModels().ControllsModel;
        Slider& slider = *View().sensitivitySlider;
        // The range goes in before the value, so the stored sensitivity meets the model's limits
        // and not those the slider had before.
        slider.SetMaxValue(controls->MaxSensitivity());
        slider.SetMinValue(controls->MinSensitivity());
        slider.SetValueWithoutNotify(controls->Sensitivity());
        Listen(slider.OnValueChanged, controls, &Models::ControllsModel::SetSensitivity);
    }

    void ShowTeleportWait() {
        // A reset still two minutes away leaves a positive wait: the button is disabled and counts
        // down. From zero on, it is enabled and shows its normal caption.
        const TimeSpan wait = GameModels().teleportToStartModel->ResetDateTime() - DateTime::Now();
        const bool isReady = wait <= TimeSpan();
        View().teleportButton->SetInteractable(isReady);
        if (isReady) {
            View().teleportButton->SetText(Localize(Tables::UI, "Key_Teleport_To_Start"));
        } else {
            View().teleportButton->SetText(wait.ToClockText());
        }
    }

    void Teleport() {
        ReturnPlayerToStart();
        // The next use opens at the coming midnight, not a full day later: a teleport at 23:50
        // waits ten minutes, one at 00:10 nearly 24 hours.
        GameModels().teleportToStartModel->SetResetDateTime(DateTime::Now().Date().AddDays(1));
        const auto windows = GameViews().ActiveViews(ViewConfigID::Settings);
        // Taking the front needs a list that is not empty, and there may be no settings window
        // active.
        if (!windows.empty()) GameViews().Hide(windows.front());
    }

    void ShowPrivacy() {
        Ads::AdsConsent& consent = Ads::AdsConsent::Instance();
        // The consent options take precedence; the web page serves only where none are required.
        if (consent.PrivacyOptionsRequired()) {
            consent.ShowPrivacyOptions();
        } else {
            Services().device->OpenWebAddress(View().webPageLink);
        }
    }

    void Rate() {
        // Opening the store page counts as rating; nothing here learns whether a rating was given.
        GameModels().rateGameModel->SetGameRated(true);
        Services().device->OpenWebAddress(GameModels().rateGameModel->StoreLink());
    }
};

VELDRA_TYPE(SettingsGeneralView);
VELDRA_TYPE(SettingsGeneralViewController);

}  // namespace Veldra::Views
