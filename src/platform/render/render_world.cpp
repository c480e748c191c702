/*
 * Keeps the lists of what is to be drawn and fills one reused frame from them. Drawables queue
 * themselves when they change, and BuildFrame files the queue into the grid before it asks every
 * contributor for its part. Both lists hold bare pointers, so a component takes itself out when it
 * is disabled.
 */
#include "platform/render/render_world.h"

#include "platform/render/camera.h"
#include "platform/render/render_settings.h"

namespace Veldra {

void Drawable::OnEnable() {
    inWorld = true;
    MarkChanged();
}

void Drawable::OnDisable() {
    inWorld = false;
    Withdraw();
    if (queuePosition == NotQueued) return;
    std::vector<Drawable*>& queue = Engine::Get<RenderWorld>().changed;
    // The last entry moves into the gap: taking A out of A B C leaves C B. Its new position is
    // written before this one's is cleared, which also holds when both are the same drawable.
    queue.back()->queuePosition = queuePosition;
    queue[std::exchange(queuePosition, NotQueued)] = queue.back();
    queue.pop_back();
}

// However often it changes between two pictures, a drawable is queued once.
void Drawable::MarkChanged() {
    if (!inWorld || queuePosition != NotQueued) return;
    std::vector<Drawable*>& queue = Engine::Get<RenderWorld>().changed;
    queuePosition = static_cast<int>(queue.size());
    queue.push_back(this);
}

void Drawable::Show(const DrawItem& item) {
    if (item.model) shown.push_back(Engine::Get<RenderWorld>().grid.Add(item));
}

void Drawable::Withdraw() {
    for (DrawGrid::Id id : shown) Engine::Get<RenderWorld>().grid.Remove(id);
    shown.clear();
}

void FrameContributor::OnEnable() {
    std::vector<FrameContributor*>& list = Engine::Get<RenderWorld>().contributors;
    listPosition = static_cast<int>(list.size());
    list.push_back(this);
}

void FrameContributor::OnDisable() {
    if (listPosition < 0) return;
    std::vector<FrameContributor*>& list = Engine::Get<RenderWorld>().contributors;
    list.back()->listPosition = listPosition;
    list[std::exchange(listPosition, -1)] = list.back();
    list.pop_back();
}

const Frame* RenderWorld::BuildFrame(float aspect) {
    // Sway and waves lose their smoothness once the clock outgrows a float's precision.
    constexpr double ClockPeriod = 7200;
    const CameraDirector& director = Engine::Get<CameraDirector>();
    const std::optional<View> view = director.CurrentView();
    if (!view) return nullptr;
    Camera* camera = Camera::Main();
    // Comes before the filing, so what listeners move still shows in this picture. The view has
    // already been taken.
    if (camera) camera->OnPreRender.Raise();
    FileChanges();

    const RenderSettings& settings = Engine::Get<RenderSettings>();
    frame.view = *view;
    frame.showsFirstPerson = director.IsFirstPerson();
    frame.time = static_cast<float>(std::fmod(Time::Now(), ClockPeriod));
    frame.atmosphere = settings.sceneAtmosphere.value_or(settings.atmosphere);
    frame.lodBias = std::max(settings.lodBias, 0.1f);
    frame.shadows = settings.shadows;
    frame.textureMipLimit = settings.textureMipLimit;
    frame.items = &grid;
    frame.itemChanges = grid.Changes();
    frame.terrain = nullptr;
    frame.terrainWater.reset();
    frame.waterSheets.clear();
    frame.lights.clear();
    frame.sprites.vertices.clear();
    frame.firstPersonSprites.vertices.clear();

    const Frustum frustum(view->WorldToClip(aspect, 1, 2));
    // Contributors must not be enabled or disabled in here, as that changes the list being walked.
    for (FrameContributor* contributor : contributors) contributor->Contribute(frame, frustum);
    // Comes after the contributors, which may write to the frame, so none of them can bring the
    // fog back.
    if (!settings.fog) frame.atmosphere.fogDensity = 0;
    KeepNearestLights();
    if (camera) camera->OnPostRender.Raise();
    return &frame;
}

void RenderWorld::FileChanges() {
    for (Drawable* drawable : changed) {
        drawable->Withdraw();
        drawable->ShowAll();
        // Cleared only after ShowAll: until then MarkChanged ignores this drawable, so a call from
        // within ShowAll cannot lengthen the queue during the walk.
        drawable->queuePosition = Drawable::NotQueued;
    }
    changed.clear();
}

void RenderWorld::KeepNearestLights() {
    // The last lights to be kept dim as the first one left out comes as near as they are, so none pops.
    constexpr float FadeDistance = 4;
    if (frame.lights.size() <= Frame::MostLights) return;
    const auto remoteness = [&](const PointLight& light) { return Distance(light.position, frame.view.position); };
    std::ranges::sort(frame.lights, {}, remoteness);
    // Has to be read before the resize drops it. If it is 20 away, a kept light at 18 shines at
    // half strength and one at 16 or nearer in full.
    const float firstLeftOut = remoteness(frame.lights[Frame::MostLights]);
    frame.lights.resize(Frame::MostLights);
    for (PointLight& light : frame.lights) {
        light.color = light.color * Clamp01((firstLeftOut - remoteness(light)) / FadeDistance);
    }
}

}  // namespace Veldra
