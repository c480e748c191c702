/*
 * Picks the caption of rewarded-video buttons by the selected locale, with English as the
 * fallback.
 */
#include "monetization/store/rewarded_ad_label.h"

#include "platform/localization/localization.h"

namespace Veldra::Views::RewardedAdLabel {

std::string_view WatchAd(std::string_view localeCode) {
    constexpr std::pair<std::string_view, std::string_view> Captions[] = {
        {"id", "Tonton iklan"},         {"vi", "Xem quảng cáo"},    {"es", "Ver anuncio"},
        {"it", "Guarda la pubblicità"}, {"ru", "Смотреть рекламу"}, {"fr", "Voir une pub"},
        {"de", "Werbung ansehen"},      {"pt", "Ver anúncio"},      {"uk", "Дивитися рекламу"}};
    for (const auto& [language, caption] : Captions) {
        // Matching by prefix lets regional codes through: \"pt-BR\" finds \"pt\", while \"en-US\"
        // finds nothing. The returned view points at a string literal, so it outlives the local
        // table.
        if (localeCode.starts_with(language)) return caption;
    }
    return "Watch ad";
}

std::string Get(int amount) {
    const std::string_view caption = WatchAd(Engine::Get<Localization>().SelectedLocale().code);
    return amount > 0 ? fmt::format("{}: +{}", caption, amount) : std::string(caption);
}

}  // namespace Veldra::Views::RewardedAdLabel
