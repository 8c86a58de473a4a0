#pragma once

namespace zivaro {

// The program's one random-number generator, shared by everything that draws.

// Starts a new sequence from the time of day.
void seed_random_from_clock();

// A uniform number from 0 up to, not including, 1.
double next_random();

}  // namespace zivaro
