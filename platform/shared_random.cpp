#include "platform/shared_random.h"

#include <chrono>
#include <random>

namespace zivaro {
namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void seed_random_from_clock()
{
    generator().seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double next_random()
{
    // The top 53 bits scaled by 2^-53: never reaches 1, which the library's
    // distributions can through rounding.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

}  // namespace zivaro
