#include "platform/rtl/WideMultiply.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

struct ProductCase {
    const char* Name;
    std::uint64_t A, B;
    std::uint64_t High, Low;
};

class WideMultiplyTest : public testing::TestWithParam<ProductCase> {};

// The 32-bit-limb product is what targets without a 128-bit type use; the
// carries between its columns are where it can go wrong.
TEST_P(WideMultiplyTest, PortableProduct)
{
    const ProductCase& c = GetParam();
    const TWideProduct p = MultiplyWidePortable(c.A, c.B);
    EXPECT_EQ(p.High, c.High);
    EXPECT_EQ(p.Low, c.Low);
}

TEST_P(WideMultiplyTest, ProductOfThisTarget)
{
    const ProductCase& c = GetParam();
    const TWideProduct p = MultiplyWide(c.A, c.B);
    EXPECT_EQ(p.High, c.High);
    EXPECT_EQ(p.Low, c.Low);
}

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

const ProductCase kProducts[] = {
    {"Zero", 0, kAllOnes, 0, 0},
    {"Small", 3, 5, 0, 15},
    {"CarryIntoHigh", std::uint64_t{1} << 32, std::uint64_t{1} << 32, 1, 0},
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1
    {"LargestSquare", kAllOnes, kAllOnes, kAllOnes - 1, 1},
    {"OneCrossProduct", 0xFFFFFFFF00000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFE,
     0x0000000100000000},
    {"LowColumnCarriesIntoMiddle", 0x00000001FFFFFFFF, 0x00000001FFFFFFFF, 3, 0xFFFFFFFC00000001},
    {"TopBits", std::uint64_t{1} << 63, std::uint64_t{1} << 63, std::uint64_t{1} << 62, 0},
};
INSTANTIATE_TEST_SUITE_P(Products, WideMultiplyTest, testing::ValuesIn(kProducts),
                         [](const auto& info) { return std::string(info.param.Name); });

// Random operands: the two products agree, and the low half is the ordinary
// 64-bit product whatever the target.
TEST(WideMultiply, PortableAgreesWithThisTarget)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t a = random() >> (random() % 64);
        const std::uint64_t b = random() >> (random() % 64);
        const TWideProduct portable = MultiplyWidePortable(a, b);
        const TWideProduct native = MultiplyWide(a, b);
        ASSERT_EQ(portable.High, native.High) << a << " * " << b;
        ASSERT_EQ(portable.Low, native.Low) << a << " * " << b;
        ASSERT_EQ(portable.Low, a * b) << a << " * " << b;
    }
}

}  // namespace
