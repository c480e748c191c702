#include "driver/player_driver.h"

#include "driver/game_driver.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/first_person_view.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"

namespace Veldra {
namespace {

constexpr float CornerRadius = 0.35f;
/// The character is stuck when it has not gained this many metres in that many seconds.
constexpr float LeastGain = 0.3f;
constexpr double Patience = 1;
constexpr double StoppingTime = 0.25;
constexpr int MaxDetours = 8;

/// Holds a key for as long as it lives.
class HeldKey {
public:
    explicit HeldKey(Key key) : key(key) { Engine::Get<Input>().FeedKey(key, true); }
    ~HeldKey() { Engine::Get<Input>().FeedKey(key, false); }

private:
    Key key;
};

std::string Describe(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

}  // namespace

CharacterLocomotion& PlayerDriver::Character() { return GameDriver::Find<CharacterLocomotion>(); }

void PlayerDriver::WalkTo(Vec3 place, float within) {
    const CharacterLocomotion& character = Character();
    const auto remaining = [&] { return glm::length(Flat(place - character.Position())); };
    NavMeshPath path;
    for (int detour = 0; remaining() > within; ++detour) {
        if (detour > MaxDetours) {
            throw std::runtime_error(fmt::format("the player is stuck at {} on the way to {}",
                                                 Describe(character.Position()), Describe(place)));
        }
        if (detour > 0) SideStep(detour % 2 == 0);
        Navigation::CalculatePath(character.Position(), place, path);
        path.corners.push_back(place);
        const HeldKey forward(Key::W);
        for (const Vec3 corner : path.corners) {
            if (!WalkStraight(corner, [&] { return remaining() <= within; })) break;
        }
    }
    game.RunFor(StoppingTime);
}

void PlayerDriver::WalkThrough(std::initializer_list<Vec3> corners) {
    for (const Vec3 corner : corners) {
        const HeldKey forward(Key::W);
        if (!WalkStraight(corner, [] { return false; })) {
            throw std::runtime_error(
                fmt::format("the way from {} to {} is blocked", Describe(Character().Position()), Describe(corner)));
        }
    }
    game.RunFor(StoppingTime);
}

bool PlayerDriver::WalkStraight(Vec3 corner, const std::function<bool()>& hasArrived) {
    CharacterLocomotion& character = Character();
    const auto offset = [&] { return Flat(corner - character.Position()); };
    float best = glm::length(offset());
    double lastGain = Time::Unscaled();
    while (glm::length(offset()) > CornerRadius && !hasArrived()) {
        character.Turn(DeltaAngle(character.Heading(), Yaw(offset())));
        game.Step();
        if (glm::length(offset()) < best - LeastGain) {
            best = glm::length(offset());
            lastGain = Time::Unscaled();
        }
        if (Time::Unscaled() - lastGain > Patience) return false;
    }
    return true;
}

void PlayerDriver::SideStep(bool toTheRight) {
    const HeldKey sideways(toTheRight ? Key::D : Key::A);
    game.RunFor(Patience / 2);
}

void PlayerDriver::LookAt(Vec3 point) {
    GameDriver::Find<FirstPersonView>().LookAt(point);
    game.RunFor(3 * Time::FixedDelta);
}

void PlayerDriver::PlaceAt(Vec3 place, float heading) {
    CharacterLocomotion& character = Character();
    character.Place(place, heading);
    if (!game.RunUntil([&] { return character.Grounded(); })) {
        throw std::runtime_error(fmt::format("the player finds no ground at {}", Describe(place)));
    }
    game.RunFor(3 * Time::FixedDelta);
}

}  // namespace Veldra
