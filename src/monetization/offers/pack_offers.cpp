// The two offers that come by themselves, each at most once a day: the starter pack after the start, and the equipment
// pack after a death.
#include "framework/controllers/controller_base.h"
#include "framework/tutorial_model.h"
#include "monetization/offers/offer_popup_model.h"
#include "monetization/store/store_model.h"
#include "player/death/player_death_model.h"
#include "player/leveling/leveling.h"

namespace Veldra::Models {

struct PackOfferData {
    static void Describe(Schema<PackOfferData>& schema) {
        schema.Field(VELDRA_MEMBER(PackOfferData, lastShowTimeTicks));
    }

    int64_t lastShowTimeTicks = 0;
};

/// An offer in tiers, and the day on which it was last tried.
class PackOfferModel : public Saved<PackOfferData> {
public:
    struct Tier {
        const StoreProduct* product = nullptr;
        /// The player level from which it is no longer offered.
        int outgrownAt = std::numeric_limits<int>::max();
    };

    virtual std::vector<Tier> Tiers() const = 0;
    float ShowDelaySec() const { return showDelaySec; }

    DateTime LastShowDate() const { return DateTime(data.lastShowTimeTicks); }
    void SetLastShowDate(DateTime date) { data.lastShowTimeTicks = date.Ticks(); }

    /// Whether today is later than the day of the last offer.
    bool IsDueToday() {
        PullBackToToday();
        return DateTime::Now().Date() > LastShowDate();
    }

protected:
    explicit PackOfferModel(float showDelaySec) : showDelaySec(showDelaySec) {}

    void OnApplied() override { PullBackToToday(); }

    /// A last offer after today means that the clock was set back: it counts as today's, and the next comes tomorrow.
    void PullBackToToday() {
        data.lastShowTimeTicks = std::min(data.lastShowTimeTicks, DateTime::Now().Date().Ticks());
    }

    float showDelaySec;
    int tier2PackPlayerLevel = 8;
};

class ShowStarterPackOfferModel : public PackOfferModel {
public:
    static void Describe(Schema<ShowStarterPackOfferModel>& schema) {
        schema.Base<Saved>();
        schema.Field(VELDRA_MEMBER(ShowStarterPackOfferModel, starterPackTier1)).Required();
        schema.Field(VELDRA_MEMBER(ShowStarterPackOfferModel, starterPackTier2)).Required();
        schema.Field(VELDRA_MEMBER(ShowStarterPackOfferModel, tier2PackPlayerLevel));
        schema.Field("startShowDelaySec", &ShowStarterPackOfferModel::showDelaySec);
    }

    ShowStarterPackOfferModel() : PackOfferModel(/*showDelaySec=*/1) {}

    std::vector<Tier> Tiers() const override { return {{starterPackTier1, tier2PackPlayerLevel}, {starterPackTier2}}; }

private:
    const StoreProduct* starterPackTier1 = nullptr;
    const StoreProduct* starterPackTier2 = nullptr;
};

class ShowEquipmentPackOfferModel : public PackOfferModel {
public:
    static void Describe(Schema<ShowEquipmentPackOfferModel>& schema) {
        schema.Base<Saved>();
        schema.Field(VELDRA_MEMBER(ShowEquipmentPackOfferModel, equipmentPackTier1)).Required();
        schema.Field(VELDRA_MEMBER(ShowEquipmentPackOfferModel, equipmentPackTier2)).Required();
        schema.Field(VELDRA_MEMBER(ShowEquipmentPackOfferModel, equipmentPackTier3)).Required();
        schema.Field(VELDRA_MEMBER(ShowEquipmentPackOfferModel, tier2PackPlayerLevel));
        schema.Field(VELDRA_MEMBER(ShowEquipmentPackOfferModel, tier3PackPlayerLevel));
        schema.Field(VELDRA_MEMBER(ShowEquipmentPackOfferModel, showDelaySec));
    }

    ShowEquipmentPackOfferModel() : PackOfferModel(/*showDelaySec=*/4) {}

    std::vector<Tier> Tiers() const override {
        return {{equipmentPackTier1, tier2PackPlayerLevel},
                {equipmentPackTier2, tier3PackPlayerLevel},
                {equipmentPackTier3}};
    }

private:
    const StoreProduct* equipmentPackTier1 = nullptr;
    const StoreProduct* equipmentPackTier2 = nullptr;
    const StoreProduct* equipmentPackTier3 = nullptr;
    int tier3PackPlayerLevel = 14;
};

VELDRA_MODEL(ShowStarterPackOfferModel, showStarterPackOfferModel);
VELDRA_MODEL(ShowEquipmentPackOfferModel, showEquipmentPackOfferModel);

}  // namespace Veldra::Models

namespace Veldra::Controllers {
namespace {

/// Offers the first tier that suits the player's level and can still be bought. The day counts even when none does.
Routine OfferOnceToday(Ref<Models::PackOfferModel> offer) {
    if (!GameModels().TutorialModel->IsTutorialComplete() || !offer->IsDueToday()) co_return;
    co_await Seconds(offer->ShowDelaySec());

    const int level = GameModels().levelingModel->PlayerLevel();
    for (const Models::PackOfferModel::Tier& tier : offer->Tiers()) {
        if (level >= tier.outgrownAt || !GameModels().storeModel->IsProductAvailable(tier.product->Id())) continue;
        GameModels().offerPopupViewModel->ShowOfferPopup({tier.product});
        break;
    }
    offer->SetLastShowDate(DateTime::Now().Date());
}

}  // namespace

class ShowStarterPackOfferController : public ControllerBase {
protected:
    void OnEnable() override { StartRoutine(OfferOnceRestored()); }

private:
    static Routine OfferOnceRestored() {
        co_await NextFrame();
        co_await OfferOnceToday(GameModels().showStarterPackOfferModel);
    }
};

class ShowEquipmentPackOfferController : public ControllerBase {
protected:
    void OnEnable() override {
        Listen(GameModels().playerDeathModel->OnRestart, this, [this] {
            if (!offering.IsRunning())
                offering = StartRoutine(OfferOnceToday(GameModels().showEquipmentPackOfferModel));
        });
    }

private:
    RoutineHandle offering;
};

VELDRA_TYPE(ShowStarterPackOfferController);
VELDRA_TYPE(ShowEquipmentPackOfferController);

}  // namespace Veldra::Controllers
