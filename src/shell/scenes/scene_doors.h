#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class DetectPlayerZone;

/// A point at which the player arrives in a world scene.
class SceneExit : public Component {
public:
    static void Describe(Schema<SceneExit>& schema);

    const std::string& ExitID() const { return exitID; }
    /// Its own object, unless content names another.
    GameObject& ExitPoint() const { return exitPoint ? *exitPoint : Owner(); }

private:
    std::string exitID;
    Ref<GameObject> exitPoint;
};

/// Makes a world scene's exits known while it is loaded.
class SceneExitRecorder : public Component {
public:
    static void Describe(Schema<SceneExitRecorder>& schema);

    const std::vector<Ref<SceneExit>>& AllSceneExits() const { return allSceneExits; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<SceneExit>> allSceneExits;
};

/// Takes the player who steps into its zone to another world scene.
class SceneEntrance : public Component {
public:
    static void Describe(Schema<SceneEntrance>& schema);

    int EntranceToSceneIndex() const { return entranceToSceneIndex; }
    const std::string& TransitToExitID() const { return transitToExitID; }

protected:
    void OnEnable() override;

private:
    void CheckPlayerInZone();

    int entranceToSceneIndex = 0;
    std::string transitToExitID;
    Ref<DetectPlayerZone> detectPlayerZone;
};

/// Moves the player who steps into its zone to another place in the same scene.
class Teleport : public Component {
public:
    static void Describe(Schema<Teleport>& schema);

protected:
    void OnEnable() override;

private:
    void CheckPlayerInZone();

    Ref<GameObject> teleportPoint;
    Ref<DetectPlayerZone> detectPlayerZone;
    /// The player stood in the zone when it came: they are taken once they have stepped out and in again, not swept
    /// off the spot where it appeared around them.
    bool waitsForLeaving = false;
};

}  // namespace Veldra
