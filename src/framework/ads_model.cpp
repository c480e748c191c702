#include "framework/ads_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(AdsModel, adsModel);

void AdsModel::AdUnitIds::Describe(Schema<AdUnitIds>& schema) {
    schema.Field("android", &AdUnitIds::android);
    schema.Field("ios", &AdUnitIds::ios);
    schema.Field("androidTest", &AdUnitIds::androidTest);
    schema.Field("iosTest", &AdUnitIds::iosTest);
}

void AdsModel::Describe(Schema<AdsModel>& schema) {
    schema.Field("banner", &AdsModel::banner);
    schema.Field("interstitial", &AdsModel::interstitial);
    schema.Field("rewarded", &AdsModel::rewarded);
}

}  // namespace Veldra::Models
