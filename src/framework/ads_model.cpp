/*
 * Lists the three sets of ad unit ids, four strings each, for the schema; the end times, session
 * count and busy flag are not listed and begin at their initial values in the class.
 */
#include "framework/ads_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(AdsModel, adsModel);

void AdsModel::AdUnitIds::Describe(Schema<AdUnitIds>& schema) {
    schema.Field(VELDRA_MEMBER(AdUnitIds, android));
    schema.Field(VELDRA_MEMBER(AdUnitIds, ios));
    schema.Field(VELDRA_MEMBER(AdUnitIds, androidTest));
    schema.Field(VELDRA_MEMBER(AdUnitIds, iosTest));
}

void AdsModel::Describe(Schema<AdsModel>& schema) {
    schema.Field(VELDRA_MEMBER(AdsModel, banner));
    schema.Field(VELDRA_MEMBER(AdsModel, interstitial));
    schema.Field(VELDRA_MEMBER(AdsModel, rewarded));
}

}  // namespace Veldra::Models
