#pragma once

#include "framework/models/models_holder.h"
#include "platform/core/date_time.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

struct SoundData {
    static void Describe(Schema<SoundData>& schema) { schema.Field(VELDRA_MEMBER(SoundData, isSoundsOn)); }

    bool isSoundsOn = true;
};

class SoundModel : public Saved<SoundData> {
public:
    bool IsSoundsOn() const { return data.isSoundsOn; }
    void SetIsSoundsOn(bool on);

    Event<> OnSoundOnChanged;

private:
    void OnApplied() override { SetIsSoundsOn(data.isSoundsOn); }
};

struct LocalizationData {
    static void Describe(Schema<LocalizationData>& schema);

    std::string selectedLocaleCode = "en";
    bool localeWasDefined = false;
};

/// Keeps the chosen language. The first run keeps the one that the game started in.
class LocalizationModel : public Saved<LocalizationData> {
public:
    const std::string& SelectedLocaleCode() const { return data.selectedLocaleCode; }
    bool LocaleWasDefined() const { return data.localeWasDefined; }
    /// True once the saved language has been applied.
    bool IsInitialized() const { return isInitialized; }

    void ApplyData(const std::string& text) override;

protected:
    void OnEnable() override;

private:
    void NoteSelectedLocale();

    bool isInitialized = false;
};

struct TeleportToStartData {
    static void Describe(Schema<TeleportToStartData>& schema) {
        schema.Field(VELDRA_MEMBER(TeleportToStartData, resetDateTimeTicks));
    }

    int64_t resetDateTimeTicks = 0;
};

/// When the once-a-day teleport to the start can be used again.
class TeleportToStartModel : public Saved<TeleportToStartData> {
public:
    DateTime ResetDateTime() const { return DateTime(data.resetDateTimeTicks); }
    void SetResetDateTime(DateTime moment) { data.resetDateTimeTicks = moment.Ticks(); }

private:
    /// A wait longer than a day means that the clock was set back; it ends tomorrow.
    void OnApplied() override {
        data.resetDateTimeTicks = std::min(data.resetDateTimeTicks, DateTime::Now().Date().AddDays(1).Ticks());
    }
};

}  // namespace Veldra::Models
