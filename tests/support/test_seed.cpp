/*
 * Takes the seed from the environment if it parses as an unsigned number, else draws one.
 */
#include "support/test_seed.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

unsigned testSeed()
{
    bool given = false;
    const unsigned fixed = qEnvironmentVariable("VISTREL_TEST_SEED").toUInt(&given);
    const unsigned seed = given ? fixed : std::random_device()();
    std::printf("seed %u (VISTREL_TEST_SEED=%u replays it)\n", seed, seed);
    // Flushed now, so the seed survives if the process dies.
    std::fflush(stdout);
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}
