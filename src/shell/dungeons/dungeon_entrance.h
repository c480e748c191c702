#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// Marks the way into a dungeon, whose cursor counts down to the next reset.
class DungeonEntrance : public Component {
public:
    static constexpr int NoDungeon = -1;

    static void Describe(Schema<DungeonEntrance>& schema);

    int DungeonSceneIndex() const { return dungeonSceneIndex; }

private:
    int dungeonSceneIndex = NoDungeon;
};

}  // namespace Veldra
