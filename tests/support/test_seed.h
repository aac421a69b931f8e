#pragma once

// The seed of a test that kills or draws at random. It is printed, so a
// failure can be replayed: VISTREL_TEST_SEED=<seed> runs the same draws again.
unsigned testSeed();
