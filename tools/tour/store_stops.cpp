/*
 * Taps through the store, its popups, the test ads and the handling of damaged orders, and takes
 * pictures on the way. Three of the stops start from `BootWithAds`, which answers the consent
 * dialog first. StoreOrders boots plainly instead: it changes the orders file while the game is
 * stopped and restarts to see what the game makes of it, with an `ExpectedErrors` listening from
 * before the first boot. A wait that runs out or a file that cannot be written ends the stop with
 * an exception.
 */
#include <algorithm>
#include <mutex>

#include "framework/ads_model.h"
#include "framework/tutorial_model.h"
#include "monetization/consent/ads_consent.h"
#include "monetization/store/buy_popup.h"
#include "monetization/store/store_window.h"
#include "platform/core/text.h"
#include "platform/localization/localization.h"
#include "platform/storage/files.h"
#include "player/vitals/vitals.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

/// Long enough for a popup's slide or a local service's answer.
constexpr double SettleSeconds = 0.5;

/// While it lives, the errors that a stop brings about on purpose are kept from failing the tour; `Check` fails the
/// stop on any other.
class ExpectedErrors {
public:
    explicit ExpectedErrors(std::vector<std::string_view> expected)
        : expected(std::move(expected)),
          capture([this](Log::Level level, std::string_view line) { Hear(level, line); }) {}

    // Throws the first unexpected line only. The destructor does not do this, so a stop that never
    // calls `Check` would lose what was heard.
    void Check() const {
        const std::scoped_lock lock(mutex);
        if (!unexpected.empty()) throw std::runtime_error(unexpected.front());
    }

private:
    void Hear(Log::Level level, std::string_view line) {
        if (level != Log::Level::Error) return;
        // A part may stand anywhere in the line: "was not granted and stays unconfirmed" matches
        // whatever order is named before it. `expected` does not change after construction, so it
        // is read without the lock.
        const bool isExpected =
            std::ranges::any_of(expected, [&](std::string_view part) { return line.find(part) != line.npos; });
        const std::scoped_lock lock(mutex);
        if (!isExpected) unexpected.emplace_back(line);
    }

    // Views only, so the texts must outlive this object; string literals do.
    std::vector<std::string_view> expected;
    mutable std::mutex mutex;
    std::vector<std::string> unexpected;
    // Declared last, so that it starts to listen when the members that `Hear` uses exist, and
    // stops before they are destroyed.
    Log::Capture capture;
};

// Leaves the world running with the consent dialog answered and the tutorial marked as complete.
void BootWithAds(Tour& tour) {
    tour.BootWorld();
    Ads::AdsConsent::Instance().Begin();
    tour.RunFor(SettleSeconds);
    tour.TakePicture("service_consent");
    tour.ui.Tap("Service Dialog/Positive");
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    tour.RunFor(SettleSeconds);
}

void TapAndPicture(Tour& tour, const char* target, std::string_view picture) {
    tour.ui.Tap(target);
    tour.RunFor(SettleSeconds);
    tour.TakePicture(picture);
}

}  // namespace

VELDRA_TOUR_STOP(Store) {
    BootWithAds(tour);
    Tour::FindObject("ActivateFreeCoinsButton").Call("ShowView");
    tour.TakePicture("store_hud");
    tour.ui.Tap("Store Button");
    // The tab's name gives both the path and the picture: "Coins" taps "Store Window/Tabs/Coins"
    // and writes "store_coins". `tab` has to be a `std::string` for the joining with `+`.
    for (const std::string tab : {"Coins", "Supplies", "Building", "Equipment", "Best"}) {
        TapAndPicture(tour, ("Store Window/Tabs/" + tab).c_str(), "store_" + ToLower(tab));
    }
    TapAndPicture(tour, "Store Window/Tabs/DailyRewards", "store_daily_rewards");
    // Claiming brings up the result popup, and its Ok leads back to the daily rewards, where the
    // next tap finds the bonus.
    TapAndPicture(tour, "Daily Rewards Popup/Claim", "store_purchase_result");
    TapAndPicture(tour, "Purchase Result Popup/Ok", "store_daily_rewards_claimed");
    TapAndPicture(tour, "Daily Rewards Popup/Bonus", "service_rewarded_ad");
    tour.ui.Tap("Test Ad/Close");
    tour.ui.Tap("Daily Rewards Popup/Close");
    tour.RunFor(SettleSeconds);
    tour.ui.Tap("Store Window/Close");
    Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale("ru"));
    // The store pauses the game, which would freeze the quest banner on its way in.
    tour.RunFor(4 * SettleSeconds);
    Views::OpenStore(Views::StoreTabs::Best);
    tour.TakePicture("store_russian_4_3", Tour::Tablet);
}

VELDRA_TOUR_STOP(StorePopups) {
    tour.promotions = true;
    BootWithAds(tour);
    tour.RestartWorld();
    // The offer is awaited rather than given a fixed time; without one there is nothing to picture
    // or tap below.
    if (!tour.RunUntil([&] { return tour.ui.IsShown("Offer Popup"); })) throw std::runtime_error("no offer came");
    tour.TakePicture("store_offer");
    TapAndPicture(tour, "Offer Popup/Buy For Money", "service_test_purchase");
    // Turns the test purchase down, so the stop goes on without having bought anything.
    tour.ui.Tap("Service Dialog/Negative");

    GameViews().Show(Views::ViewConfigID::RateMePopup);
    tour.TakePicture("store_rate");
    tour.ui.Tap("Rate Popup/Cancel");

    auto* popup = GameViews().Show<Views::BuyPopupView>(Views::ViewConfigID::BuyPopup);
    popup->DescriptionText().SetText("Repair the stone axe?");
    popup->CoinsPriceText().SetText("5");
    tour.TakePicture("store_buy_popup");
}

VELDRA_TOUR_STOP(TestAds) {
    BootWithAds(tour);
    GameModels().adsModel->ShowInterstitial();
    tour.RunFor(SettleSeconds);
    tour.TakePicture("service_interstitial");
    tour.ui.Tap("Test Ad/Close");
    GameModels().playerHealthModel->SetHealth(0);
    // With a health of zero, 4 * 0.5 = 2 seconds pass before the banner is pictured.
    tour.RunFor(4 * SettleSeconds);
    tour.TakePicture("service_banner", Tour::Tablet);
}

// Runs three rounds on one orders file: a line cut short, a folder in the file's place, and a
// readable order for an unknown product. Each round puts its damage in place between `Quit` and
// `RestartWorld`, so that the game meets it as it starts.
VELDRA_TOUR_STOP(StoreOrders) {
    // The store's own word on the damage that this stop makes.
    const ExpectedErrors expected({"held orders that cannot be read", "cannot be read; it is left as it is",
                                   "a damaged file is in the way", "was not granted and stays unconfirmed"});
    tour.BootWorld();
    tour.Quit();
    // A paid order whose line is damaged, and orders that can no longer be recorded: a folder stands in their way.
    const std::filesystem::path orders = tour.DataDirectory() / "services/orders.jsonl";
    // The text breaks off inside a key, so the line is not valid JSON.
    if (!ReplaceFile(orders, "{\"transactionId\": \"test-1\", \"produ\n")) throw std::runtime_error("no orders file");
    tour.RestartWorld();
    tour.RunFor(SettleSeconds);
    tour.TakePicture("service_orders_lost");
    tour.ui.Tap("Service Dialog/Positive");
    tour.Quit();
    // The file has to go first, since a folder cannot be created at a path that a file holds.
    std::filesystem::remove(orders);
    std::filesystem::create_directory(orders);
    tour.RestartWorld();
    tour.RunFor(SettleSeconds);
    tour.ui.Tap("Service Dialog/Positive");
    tour.ui.Tap("Store Button");
    tour.RunFor(SettleSeconds);
    // The button is looked up beneath the card that was found, which ties the tap to that card's
    // product.
    tour.ui.Tap(*Tour::Find<Component>("Shelf/Product Card").Owner().Find("Buy For Money"));
    tour.RunFor(SettleSeconds);
    TapAndPicture(tour, "Service Dialog/Positive", "service_order_not_recorded");
    tour.ui.Tap("Service Dialog/Positive");
    tour.Quit();
    // This removes the folder, which works only while it is empty; otherwise `remove` throws.
    std::filesystem::remove(orders);
    // An order for what this version does not sell.
    if (!ReplaceFile(orders, R"({"transactionId": "test-2", "productId": "coins_of_a_later_version"})")) {
        throw std::runtime_error("no orders file");
    }
    tour.RestartWorld();
    // The line may be shown while still blank, so its text is checked too, and read only once the
    // line is shown.
    const auto said = [&] { return tour.ui.IsShown("Messages/Line 1") && !tour.ui.TextOf("Messages/Line 1").empty(); };
    if (!tour.RunUntil(said)) throw std::runtime_error("nothing was said");
    tour.RunFor(SettleSeconds);
    tour.TakePicture("service_order_not_granted");
    std::filesystem::remove(orders);
    // Comes last, to cover the errors of all three rounds.
    expected.Check();
}

}  // namespace Veldra
