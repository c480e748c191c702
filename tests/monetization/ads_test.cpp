/*
 * Drives consent, rewarded videos, interstitials and the death banner through a launched game,
 * with the outside services set up by JSON. A launch text makes a named service call late, failing
 * or silent; the test then steps the game until a log line appears and compares the wait with the
 * expected timeout or delay. Consent comes first in this flow: until it allows ads nothing is
 * loaded, and a tap on the video button is answered with false. The interstitial rules are also
 * checked at the end as a plain function, without a game.
 */
#include "framework/ads_model.h"
#include "monetization/ads/interstitial_policy.h"
#include "monetization/consent/ads_consent.h"
#include "monetization/services_test.h"
#include "monetization/store/store_window.h"
#include "player/damage/in_combat_model.h"
#include "player/vitals/vitals.h"

namespace Veldra {
namespace {

using testing::ElementsAre;

// Object is a base too, so that the fixture can be passed as the owner of the callback it hands to
// the ads model.
class AdsTest : public ServicesTest, public Object {
protected:
    static Models::AdsModel& Door() { return *GameModels().adsModel; }
    static Ads::AdsConsent& Consent() { return Ads::AdsConsent::Instance(); }

    // Asks for a video and gives it half a second to open or be refused. A refusal lands in
    // results within that time; a video that opens adds its entry when it ends.
    void TapVideoButton() {
        Door().ShowRewarded({this, [this](bool rewarded) { results.push_back(rewarded); }});
        RunFor(0.5);
    }

    // Closing the store is the moment at which an interstitial may come, and the 1.5 s leave time
    // for the ad or for the logged reason to skip it.
    void VisitStore() {
        Views::OpenStore(Views::StoreTabs::Best);
        ui.Tap("Store Window/Close");
        RunFor(1.5);
    }

    // One entry per answered tap, in the order of the answers. Tests compare the whole list, so an
    // answer given twice would show.
    std::vector<bool> results;
};

TEST_F(AdsTest, TheFirstLaunchAsksForConsentGoesOnAfterANoAndLetsThePlayerChangeIt) {
    consentGiven = false;
    Boot(ShippedContent());
    RunFor(30);
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
    ui.Tap("Service Dialog/Negative");
    WaitForWorld();
    // The watchdog counts real time: after half a minute over the form, the rest of the intro waits for the next
    // launch.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[LOAD] StartCutsceneController not initialized after 45 s, loading Main anyway"));

    // The refusal outlasts the launch: no form comes up, nothing is loaded, and the tap gets
    // false.
    LaunchIntoWorld();
    EXPECT_FALSE(ui.IsShown("Service Dialog"));
    EXPECT_FALSE(Door().IsRewardedLoaded());
    TapVideoButton();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(TimesLogged("tap: ads not allowed (consent/offline); last=none; no reward"), 1);

    Consent().ShowPrivacyOptions();
    TapAndSettle("Service Dialog/Positive");
    EXPECT_TRUE(Door().IsRewardedLoaded());
}

TEST_F(AdsTest, ADamagedConsentAnswerIsSetAsideAndTheFormAsksAgain) {
    consentGiven = false;
    // The text breaks off inside a string, so it cannot be parsed. It has to be in place before
    // the launch that reads it.
    const std::string junk = R"({"adsAllowed": "ye)";
    ASSERT_TRUE(ReplaceFile(ServiceFile("consent.json"), junk));
    Launch();
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Service Dialog"); }, 30));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("set aside as consent.json.damaged")));
    EXPECT_EQ(ServiceText("consent.json.damaged"), junk);
    ui.Tap("Service Dialog/Positive");
    WaitForWorld();
    EXPECT_EQ(Json::Parse(ServiceText("consent.json")).value_or(Json())["adsAllowed"], Json(true));
    // Saving the new answer must leave the damaged copy as it was.
    EXPECT_EQ(ServiceText("consent.json.damaged"), junk);
    TakeErrors();
}

TEST_F(AdsTest, AnAnswerGivenAfterTheWindowLostItsFocusStillStartsTheAds) {
    consentGiven = false;
    Launch();
    RunFor(1);
    // Losing and regaining focus over the open form makes consent count as resolved before the
    // player has answered. The later yes must still start the ads.
    Engine::Current().SetFocused(false);
    Engine::Current().SetFocused(true);
    RunFor(1);
    EXPECT_TRUE(Consent().Resolved());
    ui.Tap("Service Dialog/Positive");
    WaitForWorld();
    RunFor(1);
    EXPECT_TRUE(Door().IsInterstitialLoaded());
}

TEST_F(AdsTest, SilentConsentTimesOutAndIsRetriedWithGrowingDelays) {
    Launch(R"({"consent": {"calls": {"update": {"answer": "Never"}}}})");
    EXPECT_NEAR(SecondsUntilLogged("[ADS-UMP-TIMEOUT]"), 10, 0.4);
    EXPECT_NEAR(SecondsUntilLogged("background attempt (retry)"), 30, 0.4);
    // Each wait is counted from the line found before it. The second attempt first runs into its
    // own 10 s timeout and then waits 60 s, twice the first delay of 30 s.
    EXPECT_NEAR(SecondsUntilLogged("background attempt (retry)"), 10 + 60, 0.4);
    EXPECT_FALSE(Consent().CanRequestAds());
}

TEST_F(AdsTest, ALateConsentAnswerAllowsAdsAfterAll) {
    // The answer takes 20 s and the timeout comes at 10 s, so the world is entered without ads and
    // the late answer starts them.
    LaunchIntoWorld(R"({"consent": {"calls": {"update": {"delaySeconds": 20}}}})");
    EXPECT_TRUE(Consent().TimedOut());
    EXPECT_EQ(TimesLogged("MobileAds.Initialize"), 0);
    EXPECT_TRUE(RunUntil([] { return Door().IsRewardedLoaded(); }, 12));
}

TEST_F(AdsTest, ABackgroundRetryDefersTheFormUntilThePlayerWantsAVideo) {
    consentGiven = false;
    LaunchIntoWorld(R"({"consent": {"calls": {"update": {"answer": "Error"}}}})");
    // With the error removed, the next background attempt succeeds and finds that a form is
    // needed.
    Providers().consent.calls.clear();
    SecondsUntilLogged("deferred until the player asks for an ad");
    EXPECT_FALSE(ui.IsShown("Service Dialog"));
    EXPECT_TRUE(Door().IsRewardedLoaded());

    TapVideoButton();
    TapAndSettle("Service Dialog/Positive");
    RunFor(1);
    WatchAd();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedOutAndOnlyTheTapThatAskedForIt) {
    LaunchIntoWorld();
    TapVideoButton();
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
    const double gameTime = Time::Now();
    // A tap during a running video is refused at once, so its false comes before the true of the
    // first tap. Game time must not move while the ad is up.
    TapVideoButton();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(Time::Now(), gameTime);
    WatchAd();
    EXPECT_THAT(results, ElementsAre(false, true));

    TapVideoButton();
    RunFor(1);
    TapAndSettle("Test Ad/Close");
    EXPECT_THAT(results, ElementsAre(false, true, false));
    EXPECT_FALSE(Door().IsFullscreenAdBusy());
    EXPECT_THAT(ServiceText("analytics.jsonl"), testing::HasSubstr("ad_impression"));
}

TEST_F(AdsTest, AVideoWhoseCloseIsNeverReportedIsReleasedWithItsReward) {
    LaunchIntoWorld(R"({"ads": {"calls": {"close": {"answer": "Never"}}}})");
    TapVideoButton();
    EXPECT_NEAR(SecondsUntilLogged("releasing the presentation with the earned reward"), 180, 2);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(ui.IsShown("Test Ad"));
}

TEST_F(AdsTest, ALateInitialisationIsUsedAndFailedLoadsBackOff) {
    Launch(R"({"ads": {"calls": {"initialize": {"delaySeconds": 50}, "loadRewarded": {"answer": "Error"}}}})");
    SecondsUntilLogged("MobileAds.Initialize");
    // The answer comes after 50 s, 5 s past the watchdog, and is still taken.
    EXPECT_NEAR(SecondsUntilLogged("Initialize failed (no answer in 45 s)"), 45, 0.3);
    SecondsUntilLogged("Initialized (late answer, used)");
    SecondsUntilLogged("Rewarded load failed");
    frameSeconds = 0.2;
    // The delay doubles from 4 s up to 128 s and stays there. One failure was already found above,
    // so each number is the gap to the next.
    for (const int backOff : {4, 4, 8, 16, 32, 64, 128, 128}) {
        EXPECT_NEAR(SecondsUntilLogged("Rewarded load failed"), backOff, 1);
    }
    TapVideoButton();
    RunFor(1);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AdsTest, AnAdThatArrivesAfterItsWatchdogIsDropped) {
    LaunchIntoWorld(R"({"ads": {"calls": {"loadInterstitial": {"delaySeconds": 92}}}})");
    EXPECT_NEAR(SecondsUntilLogged("Interstitial load timed out"), 90, 1);
    Providers().ads.calls.clear();
    // The dropped ad arrives at 92 s, only 2 s after the timeout. A wait of 5 s shows that the
    // loaded one came from a new request.
    EXPECT_NEAR(SecondsUntilLogged("Interstitial loaded"), 5, 0.5);
}

TEST_F(AdsTest, TheDeathScreenHasItsBanner) {
    LaunchIntoWorld();
    GameModels().playerHealthModel->SetHealth(0);
    EXPECT_TRUE(RunUntil([&] { return ui.IsShown("Test Banner"); }, 5));
    RunFor(0.5);
    EXPECT_THAT(ServiceText("analytics.jsonl"), testing::HasSubstr(R"("ad_source":"LocalAds","ad_format":"banner")"));
    Door().HideBanner();
    EXPECT_FALSE(ui.IsShown("Test Banner"));
}

TEST_F(AdsTest, InterstitialsComeOnlyAsThePolicyAndTheRemoteValuesAllow) {
    // Neither "1e30" nor "NaN" is taken as a cap, which stays at 4, and the cooldown of 1 s is
    // raised to 60 s, as the log lines below show.
    LaunchIntoWorld(R"({"analytics": {
        "remoteValues": {"inter_first_session_delay_sec": 20, "inter_cooldown_sec": 1, "inter_max_per_session": "1e30"},
        "metricsRemoteValues": {"inter_max_per_session": "NaN"}}})");
    FindObject("ShowInterstitial").SetActive(true);
    VisitStore();
    EXPECT_EQ(TimesLogged("skip (store closed): tutorial not complete"), 1);
    CompleteTutorial();
    VisitStore();
    EXPECT_EQ(TimesLogged("/20 s)"), 1);
    RunFor(20);
    GameModels().inCombatModel->SetPlayerIsInCombat(true);
    VisitStore();
    EXPECT_EQ(TimesLogged("skip (store closed): in combat"), 1);
    RunFor(1);
    VisitStore();
    TapAndSettle("Test Ad/Close");
    VisitStore();
    EXPECT_EQ(TimesLogged("/60 s)"), 1);
    // The cooldown is still running here, so the logged reason also shows that the cap is checked
    // before it.
    Door().SetInterstitialsShownThisSession(4);
    VisitStore();
    EXPECT_EQ(TimesLogged("session cap 4"), 1);
    EXPECT_EQ(TimesLogged("[ADS-INTER] show #"), 1);
}

TEST(InterstitialPolicyTest, AnswersTheFirstRuleThatHolds) {
    using namespace Ads::InterstitialPolicy;
    // Several rules can hold at once. In the fourth case 400 - 221 = 179 s is short of the
    // cooldown, which is named although a rewarded video ended 1 s ago; with 220 the cooldown is
    // just over and the 30 s since the video count.
    const std::pair<Situation, std::optional<std::string>> cases[] = {
        {{.now = 1, .paidPlayer = true}, "real-money purchase made"},
        {{.now = 299.9f, .firstSession = true, .tutorialComplete = true}, "session start (299/300 s)"},
        {{.now = 180, .tutorialComplete = true}, std::nullopt},
        {{.now = 400, .tutorialComplete = true, .lastInterstitialEnd = 221, .lastRewardedEnd = 399},
         "cooldown (179/180 s)"},
        {{.now = 400, .tutorialComplete = true, .lastInterstitialEnd = 220, .lastRewardedEnd = 370},
         "after rewarded (30/60 s)"}};
    for (const auto& [situation, reason] : cases) EXPECT_EQ(Blocker({}, situation), reason);
    EXPECT_EQ(Blocker({.Enabled = false}, {.paidPlayer = true}), "disabled by remote config");
}

}  // namespace
}  // namespace Veldra
