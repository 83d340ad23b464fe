// MulDivExtended per call, computed in integers, against the x87's own
// extended arithmetic with its status flags, on the calculations the
// program does: a resistivity of the table times a length or resistance
// over a cross-section or resistance.
#include "core/Materials.h"
#include "platform/rtl/CheckedArithmetic.h"

#if defined(__x86_64__)
#include "X87MulDiv.h"
#endif

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kCount = 4096;  // a power of two, for the index mask

struct Operands {
    double A, B, C;
};

const std::vector<Operands>& Calculations()
{
    static const std::vector<Operands> operands = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> exponent(-3, 4);
        std::uniform_int_distribution<std::size_t> material(0, TablaMateriales.size() - 1);
        std::vector<Operands> v(kCount);
        for (Operands& o : v)
            o = {TablaMateriales[material(random)].Resistividad,
                 std::pow(10.0, exponent(random)), std::pow(10.0, exponent(random))};
        return v;
    }();
    return operands;
}

void BM_MulDivExtended(benchmark::State& state)
{
    const auto& operands = Calculations();
    std::size_t i = 0;
    for (auto _ : state) {
        const Operands& o = operands[i++ & (kCount - 1)];
        benchmark::DoNotOptimize(MulDivExtended(o.A, o.B, o.C));
    }
}
BENCHMARK(BM_MulDivExtended);

#if defined(__x86_64__)
void BM_MulDivX87(benchmark::State& state)
{
    const auto& operands = Calculations();
    std::size_t i = 0;
    for (auto _ : state) {
        const Operands& o = operands[i++ & (kCount - 1)];
        benchmark::DoNotOptimize(X87MulDiv(o.A, o.B, o.C));
    }
}
BENCHMARK(BM_MulDivX87);
#endif

}  // namespace
