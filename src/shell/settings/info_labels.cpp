/*
 * Fills two labels: one with the frame rate, recomputed at intervals from a sliding window of
 * frame times, the other with the build's version, written once at the start. Unscaled time keeps
 * the reading independent of the game's time scale.
 */
#include <numeric>

#include "platform/scene/component.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

/// The frame rate, averaged over the last frames.
class ShowFPS : public Component {
public:
    static void Describe(Schema<ShowFPS>& schema) {
        schema.Link(VELDRA_MEMBER(ShowFPS, fpsText)).Required();
        schema.Field(VELDRA_MEMBER(ShowFPS, hudRefreshRate));
        schema.Field(VELDRA_MEMBER(ShowFPS, storeTicksCount));
    }

private:
    void Update() override {
        frameTimes.push_back(Time::UnscaledDelta());
        // At the default of 50, the 51st frame pushes out the oldest.
        if (std::ssize(frameTimes) > storeTicksCount) frameTimes.erase(frameTimes.begin());
        if (Time::Unscaled() <= timer) return;
        timer = Time::Unscaled() + hudRefreshRate;
        const double seconds = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0);
        // Fifty frames of 0.025 s add up to 1.25 s, which gives 40. The label drops the fraction,
        // so 59.9 shows as 59.
        const auto framesPerSecond = static_cast<float>(static_cast<double>(frameTimes.size()) / seconds);
        fpsText->SetText(fmt::format("FPS: {}", TruncateToInt(framesPerSecond)));
    }

    Ref<Label> fpsText;
    float hudRefreshRate = 0.5f;
    int storeTicksCount = 50;
    double timer = 0;
    std::vector<float> frameTimes;
};

class ShowVersion : public Component {
public:
    static void Describe(Schema<ShowVersion>& schema) { schema.Link(VELDRA_MEMBER(ShowVersion, text)).Required(); }

private:
    void Start() override { text->SetText(fmt::format("Version: {}", BuildInfo::Version())); }

    Ref<Label> text;
};

VELDRA_TYPE(ShowFPS);
VELDRA_TYPE(ShowVersion);

}  // namespace Veldra::Views
