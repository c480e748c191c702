// These also run under ThreadSanitizer, in a build without the game: they use the bare engine and no shipped content.
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "monetization/ads/ad_slot.h"
#include "monetization/ads/ads_main_thread.h"
#include "monetization/consent/ads_consent.h"
#include "platform/content/content.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_screen.h"
#include "platform/services/services.h"

namespace Veldra {
namespace {

class HandOverTest : public testing::Test, public Object {
protected:
    HandOverTest() : folder(testing::TempDir() + "veldra-XXXXXX") {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
        engine.emplace(*content, EngineOptions{.dataDirectory = folder});
    }

    ~HandOverTest() override {
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    void RunFor(int seconds) {
        constexpr int FramesPerSecond = 20;
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) engine->Step(1.0 / FramesPerSecond);
    }

    Log::Capture silence{[](Log::Level, std::string_view) {}};
    std::unique_ptr<Content> content = Content::Load({});
    std::string folder;
    std::optional<Engine> engine;
};

TEST_F(HandOverTest, TheAdsServiceAnswersOnAnotherThreadAndTheRelayBringsItBack) {
    std::thread::id direct, relayed;
    Services().ads->Initialize([&](bool) { direct = std::this_thread::get_id(); });
    Services().ads->Initialize(Ads::AdsMainThread::Relay([&](bool) { relayed = std::this_thread::get_id(); }));
    RunFor(1);
    EXPECT_NE(direct, std::thread::id());
    EXPECT_NE(direct, std::this_thread::get_id());
    EXPECT_EQ(relayed, std::this_thread::get_id());
}

TEST_F(HandOverTest, ManyThreadsPostWhileFramesRunAndOneThrowingCallbackCostsOnlyItself) {
    constexpr int Threads = 4, CallsEach = 500;
    int heard = 0;
    const auto relay = Ads::AdsMainThread::Relay(this, [&heard](int call) {
        ++heard;
        if (call == 0) throw std::runtime_error("a faulty callback");
    });
    std::vector<std::jthread> threads;
    threads.reserve(Threads);
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([relay] {
            for (int call = 0; call < CallsEach; ++call) relay(call);
        });
    }
    RunFor(5);
    threads.clear();
    RunFor(1);
    EXPECT_EQ(heard, Threads * CallsEach);

    const std::jthread late([relay] { relay(1); });
    engine.reset();
    EXPECT_EQ(heard, Threads * CallsEach);
}

TEST_F(HandOverTest, DelayedActionsNeedTheDispatchObjectAndAFaultyOneCostsOnlyItself) {
    int ran = 0;
    Ads::AdsMainThread::After(1, [&ran] { ++ran; });
    Ads::AdsMainThread::Create();
    Ads::AdsMainThread::Create();
    ASSERT_TRUE(Engine::Get<Scenes>().FindObject(Ads::AdsMainThread::ObjectName));
    EXPECT_EQ(Engine::Get<Scenes>().FindComponents<Ads::AdsMainThread>().size(), 1);

    Ads::AdsMainThread::After(1, [] { throw std::runtime_error("a faulty delayed action"); });
    Ads::AdsMainThread::After(1, [&ran] { ++ran; });
    bool dispatched = false;
    Ads::AdsMainThread::Run([] { throw std::runtime_error("a faulty dispatched action"); });
    Ads::AdsMainThread::Run([&dispatched] { dispatched = true; });
    EXPECT_FALSE(dispatched);
    RunFor(2);
    EXPECT_TRUE(dispatched);
    EXPECT_EQ(ran, 1);
}

TEST_F(HandOverTest, ConsentAndVideosGoThroughWithEveryAnswerGivenTwice) {
    Local::Settings& settings = Engine::Get<Local::Host>().settings;
    settings.consent.calls["*"] = settings.ads.calls["*"] = {Local::Answer::Twice};
    Local::Screen& screen = Engine::Get<Local::Screen>();
    Ads::AdsConsent::Instance().Begin();
    RunFor(1);
    screen.AnswerDialog(true);
    RunFor(1);
    ASSERT_TRUE(Ads::AdsConsent::Instance().CanRequestAds());
    EXPECT_FALSE(screen.Dialog());

    constexpr int Videos = 5;
    int loads = 0, closes = 0;
    Ads::AdSlot slot(AdFormat::Rewarded, "unit", {this, [] { return true; }});
    slot.OnLoaded.Add(this, [&] { ++loads; });
    slot.OnClosed.Add(this, [&] {
        ++closes;
        slot.Empty();
    });
    for (int video = 0; video < Videos; ++video) {
        slot.LoadAfter(0);
        RunFor(1);
        ASSERT_TRUE(slot.CanShow());
        bool rewarded = false;
        slot.Held()->Show(Ads::AdsMainThread::Relay([&rewarded] { rewarded = true; }));
        RunFor(6);
        screen.CloseAd();
        RunFor(1);
        EXPECT_TRUE(rewarded);
    }
    EXPECT_EQ(loads, Videos);
    EXPECT_EQ(closes, Videos);
}

}  // namespace
}  // namespace Veldra
