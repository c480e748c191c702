#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/render/frame.h"
#include "platform/scene/component.h"

namespace Veldra {

/// A component that puts models into the world. They are filed anew only after a change, and only when a picture is
/// drawn, so standing still and running without a display cost nothing.
class Drawable : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { MarkChanged(); }

    void MarkChanged();
    /// Calls `Show` for each of its models.
    virtual void ShowAll() = 0;
    void Show(const DrawItem& item);

private:
    friend class RenderWorld;
    static constexpr int NotQueued = -1;

    void Withdraw();

    std::vector<DrawGrid::Id> shown;
    int queuePosition = NotQueued;
    bool inWorld = false;
};

/// A component that adds something other than a model to every picture while it is enabled.
class FrameContributor : public Component {
public:
    virtual void Contribute(Frame& frame, const Frustum& frustum) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where it stands in the world's list while enabled, so that leaving it costs the same however many there are.
    int listPosition = -1;
};

/// Gathers what the scenes want drawn.
class RenderWorld : public System {
public:
    /// What the active camera sees now, good until the next call. None without a camera.
    const Frame* BuildFrame(float aspect);

private:
    friend Drawable;
    friend FrameContributor;

    void FileChanges();
    void KeepNearestLights();

    DrawGrid grid;
    std::vector<Drawable*> changed;
    std::vector<FrameContributor*> contributors;
    Frame frame;
};

}  // namespace Veldra
