// Each conversion the windows use, per call, against the standard library's
// conversion of the same values as its floor: from_chars for reading, and
// to_chars with 18 significant digits for writing, the step every format
// starts from.
#include "core/NumberText.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kCount = 4096;  // a power of two, for the index mask
const TFormatSettings kComma{',', '.'};

// Magnitudes the program meets, 10^-8..10^8, with some of each sign.
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> exponent(-8, 8);
        std::bernoulli_distribution negative(0.1);
        std::vector<double> v(kCount);
        for (double& x : v) {
            x = std::pow(10.0, exponent(random));
            if (negative(random))
                x = -x;
        }
        return v;
    }();
    return values;
}

// The shortest text of each value, as typed or pasted into a field.
const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (double x : Values()) {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, x);
            t.emplace_back(buf, r.ptr);
        }
        return t;
    }();
    return texts;
}

void BM_FromChars(benchmark::State& state)
{
    const auto& texts = Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& t = texts[i++ & (kCount - 1)];
        double x = 0;
        std::from_chars(t.data(), t.data() + t.size(), x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_FromChars);

void BM_LeerNumero(benchmark::State& state)
{
    const auto& texts = Texts();
    std::size_t i = 0;
    const TFormatSettings comma{',', '.'};
    for (auto _ : state)
        benchmark::DoNotOptimize(LeerNumero(texts[i++ & (kCount - 1)], comma));
}
BENCHMARK(BM_LeerNumero);

void BM_ToCharsScientific17(benchmark::State& state)
{
    const auto& values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, values[i++ & (kCount - 1)],
                                     std::chars_format::scientific, 17);
        benchmark::DoNotOptimize(buf);
        benchmark::DoNotOptimize(r.ptr);
    }
}
BENCHMARK(BM_ToCharsScientific17);

// The same with the text handed back as a std::string, as the program's
// functions do: most general texts are longer than the string's inline buffer.
void BM_ToCharsScientific17String(benchmark::State& state)
{
    const auto& values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, values[i++ & (kCount - 1)],
                                     std::chars_format::scientific, 17);
        benchmark::DoNotOptimize(std::string(buf, r.ptr));
    }
}
BENCHMARK(BM_ToCharsScientific17String);

void BM_TextoGeneral(benchmark::State& state)
{
    const auto& values = Values();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextoGeneral(values[i++ & (kCount - 1)], kComma));
}
BENCHMARK(BM_TextoGeneral);

void BM_TextoMagnitud(benchmark::State& state)
{
    const auto& values = Values();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextoMagnitud(values[i++ & (kCount - 1)], kComma));
}
BENCHMARK(BM_TextoMagnitud);

}  // namespace
