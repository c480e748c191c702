#pragma once

#include <cstdint>

/// The clocks of the running engine, in seconds. They move once per frame.
namespace Veldra::Time {

inline constexpr float FixedDelta = 0.02f;
/// A longer frame advances the game by only this much, so a stall cannot throw things through walls.
inline constexpr float MaxDelta = 0.2f;

/// Game time since launch: follows the time scale, and stands still while the game is paused.
double Now();
/// Game time of this frame; `FixedDelta` inside a fixed step.
float Delta();

/// Time since launch whatever the time scale. Real time is this clock too.
double Unscaled();
float UnscaledDelta();

float Scale();
void SetScale(float scale);
/// While held, game time stands still whatever its scale: something outside the game covers the screen.
bool IsHeld();
void SetHeld(bool held);

/// How many frames and fixed steps have begun.
int64_t Frame();
int64_t FixedStepCount();
/// How far this frame lies between the last fixed step and the next, in [0, 1].
float FixedBlend();

/// The local wall clock in units of 100 ns since 1 January of year 1. Game code reads `DateTime::Now()`.
int64_t WallTicks();

}  // namespace Veldra::Time
