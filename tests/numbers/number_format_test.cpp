#include "numbers/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace ww {
namespace {

class NumberFormat : public ::testing::Test {
protected:
    const NumberSymbols numberSymbol = BuildNumberSymbols();
};

// Written apart from the game's code: the suffix of the k-th thousand group counted from
// "A", a letter repeated once per pass through the alphabet, the last pass held at "ZZZ".
std::string ReferenceSuffix(std::size_t k) {
    if (k >= 78) return "ZZZ";
    return std::string(k / 26 + 1, static_cast<char>('A' + k % 26));
}

// The damage form as the rule states it: the first three digits, a point after the leading
// thousand group unless it is three digits long, and that group's suffix.
std::string ReferenceDamageText(const std::string& digits) {
    const std::size_t groups = (digits.size() - 1) / 3;  // whole thousand groups after the lead
    if (groups == 0) return digits;
    if (groups > 79) return "999.99ZZZ";
    const std::size_t lead = digits.size() - 3 * groups;
    std::string shown = digits.substr(0, 3);
    if (lead < 3) shown.insert(lead, ".");
    return shown + ReferenceSuffix(groups - 1);
}

std::string CountingDigits(std::size_t length) {
    std::string digits;
    for (std::size_t i = 0; i < length; ++i) digits += static_cast<char>('0' + (i + 1) % 10);
    return digits;
}

TEST_F(NumberFormat, SuffixTableRunsFromAToZZZAndRepeatsTheLast) {
    const struct {
        std::size_t index;
        std::string_view symbol;
    } cases[] = {{0, "A"},   {1, "B"},    {2, "C"},    {25, "Z"},   {26, "AA"},
                 {27, "BB"}, {51, "ZZ"},  {52, "AAA"}, {53, "BBB"}, {77, "ZZZ"},
                 {78, "ZZZ"}};
    for (const auto& c : cases) EXPECT_EQ(numberSymbol[c.index], c.symbol) << c.index;
    for (std::size_t i = 0; i < numberSymbol.size(); ++i)
        EXPECT_EQ(numberSymbol[i], ReferenceSuffix(i)) << i;
}

TEST_F(NumberFormat, MoneyFormCutsToTwoDecimals) {
    const struct {
        int value;
        std::string_view shown;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.00A"},
        {1234, "1.23A"},
        {1999, "1.99A"},
        {12345, "12.34A"},
        {123456, "123.45A"},
        {999999, "999.99A"},
        {1000000, "1.00B"},
        {1009999, "1.00B"},
        {999999999, "999.99B"},
        {1000000000, "1.00C"},
        {2147483647, "2.14C"},
    };
    for (const auto& c : cases) EXPECT_EQ(AddNumberSymbol(c.value, numberSymbol), c.shown);
}

TEST_F(NumberFormat, MoneyFormOfANegativeAmountIsSignedMagnitude) {
    const struct {
        int value;
        std::string_view shown;
    } cases[] = {
        {-1, "-1"},
        {-999, "-999"},
        {-1234, "-1.23A"},
        {-123456, "-123.45A"},
        {std::numeric_limits<int>::min(), "-2.14C"},
    };
    for (const auto& c : cases) EXPECT_EQ(AddNumberSymbol(c.value, numberSymbol), c.shown);
}

TEST_F(NumberFormat, DamageFormKeepsThreeDigits) {
    const struct {
        BigInteger damage;
        std::string_view shown;
    } cases[] = {
        {0, "0"},
        {45, "45"},
        {999, "999"},
        {1000, "1.00A"},
        {1234, "1.23A"},
        {12345, "12.3A"},
        {123456, "123A"},
        {999999, "999A"},
        {1999999, "1.99B"},
        {-5, "-5"},
        {-12345, "-12.3A"},
        {BigInteger::Pow(10, 234), "1.00ZZZ"},  // 235 digits: the first "ZZZ"
        {BigInteger::Pow(10, 237), "1.00ZZZ"},  // 238 digits: the repeated "ZZZ"
        {BigInteger::Pow(10, 239), "100ZZZ"},   // 240 digits: the end of the table
        {BigInteger::Pow(10, 240), "999.99ZZZ"},
        {BigInteger::Pow(10, 400), "999.99ZZZ"},
        {BigInteger(0) - BigInteger::Pow(10, 240), "-999.99ZZZ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DamageText(c.damage, numberSymbol), c.shown) << c.damage.ToString();
}

TEST_F(NumberFormat, DamageFormForEveryLengthUpToPastTheTable) {
    for (std::size_t length = 1; length <= 241; ++length) {
        const std::string digits = CountingDigits(length);
        BigInteger damage;
        for (char digit : digits) damage = damage * 10 + (digit - '0');
        ASSERT_EQ(damage.ToString(), digits);
        EXPECT_EQ(DamageText(damage, numberSymbol), ReferenceDamageText(digits))
            << length << " digits";
    }
    EXPECT_TRUE(DamageText(BigInteger::Pow(10, 239) * 9, numberSymbol).ends_with("ZZZ"));
}

}  // namespace
}  // namespace ww
