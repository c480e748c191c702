#pragma once

namespace Veldra {

/// A kind of creature. The name is also that of its template, under which it is pooled.
enum class TargetID {
    None,
    Player,
    Boar,
    BoarGiant,
    Rabbit,
    Wolf,
    WolfGiant,
    Bear,
    SkeletonSimple,
    SkeletonArcher,
    SkeletonMage,
    SkeletonFighter,
    SkeletonWarrior,
    GoblinSimple,
    GoblinFighter,
    GoblinWarrior,
    GoblinArcher,
    GoblinMage,
    Turtle,
    TurtleGiant,
    Crab,
    CrabGiant,
    Crocodile,
    Troll,
    CrabBoss,
    GoblinShaman,
    Crawler,
    CrawlerSpitter,
    SkeletonMiner,
    SkeletonTowerBoss,
    Orc,
    OrcWarrior,
    Demon,
    Badger,
};

/// A faction.
enum class GroupID {
    None,
    Player,
    Boars,
    Wolves,
    PassiveAnimals,
    Panthers,
    Skeletons,
    Goblins,
    Turtles,
    Crabs,
    Crocodiles,
    Trolls,
    Crawlers,
    Orcs,
    Demons,
};

namespace AI {
enum class Relation { Friendly, Neutral, Aggressive };
}

}  // namespace Veldra
