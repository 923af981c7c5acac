/*
 * Checks big whole-number arithmetic against literal decimal answers, since the values soon
 * outgrow any built-in type. Most checks build a value from text, an int, a float or Pow, work on
 * it and compare ToString with the expected digits, so parsing and printing come first and the
 * later tests lean on them. The conversion rules are checked at compile time, and a few cases
 * compare BigInteger values directly.
 */
#include "numbers/big_integer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>

namespace ww {

// Readable failures: gtest finds this by argument-dependent lookup.
void PrintTo(const BigInteger& value, std::ostream* os) { *os << value.ToString(); }

namespace {

// A refused text fails the test but does not stop it: the helper goes on with a default value, so
// later mismatches in the same case may only follow from the first failure.
BigInteger Big(std::string_view text) {
    auto value = BigInteger::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(BigInteger());
}

// Floats convert only on request, and doubles never: the rules are single precision.
static_assert(std::is_convertible_v<int, BigInteger>);
// Constructible but not convertible means the float constructor is explicit, so a fraction is
// never dropped by accident. With double shut out, BigInteger(1.5) does not compile while
// BigInteger(1.5f) does.
static_assert(std::is_constructible_v<BigInteger, float>);
static_assert(!std::is_convertible_v<float, BigInteger>);
static_assert(!std::is_constructible_v<BigInteger, double>);

// One value has one text: the sign of zero and leading zeros are gone after parsing, so texts of
// equal values can be compared.
TEST(BigInteger, ParsesDecimalTextIntoItsShortestForm) {
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"20", "20"},
        {"200", "200"},
        {"0", "0"},
        {"-0", "0"},
        {"000", "0"},
        {"007", "7"},  // leading zeros are decimal, not octal
        {"-0010", "-10"},
        {"2147483648", "2147483648"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
    };
    for (const auto& c : cases) EXPECT_EQ(Big(c.text).ToString(), c.shown) << c.text;
}

TEST(BigInteger, RefusesAnythingButPlainDigits) {
    using namespace std::string_literals;
    // The s suffix keeps the null character of the last case, making it two characters long. As a
    // plain literal it would end at the null and turn into "1", which parses.
    const std::string cases[] = {"",   "-",   "+1",  " 1",  "1 ",  "1a",   "--1",   "1-",
                                 "-+1", "0x10", "1.5", "1e3", "1,000", "\xef\xbc\x91", "1\0"s};
    for (const auto& text : cases) EXPECT_FALSE(BigInteger::Parse(text).has_value()) << text;
}

TEST(BigInteger, RefusesAbsurdlyLongTexts) {
    // A one and kMaxParseDigits - 1 zeros is exactly as long as allowed, and its value is ten to
    // the power kMaxParseDigits - 1.
    const std::string longest = "1" + std::string(BigInteger::kMaxParseDigits - 1, '0');
    // An empty optional never equals a value, so this also fails when the longest text is refused.
    EXPECT_EQ(BigInteger::Parse(longest), BigInteger::Pow(10, static_cast<int>(BigInteger::kMaxParseDigits) - 1));
    EXPECT_TRUE(BigInteger::Parse("-" + longest).has_value());  // the sign is not a digit
    EXPECT_FALSE(BigInteger::Parse(longest + "0").has_value());
    // The limit counts written digits, not the size of the value: these zeros are one digit too
    // many although they would amount to 0.
    EXPECT_FALSE(BigInteger::Parse(std::string(BigInteger::kMaxParseDigits + 1, '0')).has_value());
}

TEST(BigInteger, KeepsEveryInt) {
    // The lowest int has no positive counterpart in int, so a conversion that negated it there
    // would overflow.
    const int cases[] = {0, 1, -1, 45, std::numeric_limits<int>::max(),
                         std::numeric_limits<int>::min()};
    for (int value : cases) EXPECT_EQ(BigInteger(value).ToString(), std::to_string(value));
}

// The cut goes toward zero on both sides, so -1.9 gives -1 and not -2. NaN and the infinities have
// no whole part and give 0.
TEST(BigInteger, DropsTheFractionOfAFloat) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        std::string_view whole;
    } cases[] = {
        {1.9f, "1"},
        {-1.9f, "-1"},
        {0.99f, "0"},
        {-0.5f, "0"},
        {20 * 1.5f * 1.5f, "45"},
        {3e9f, "3000000000"},
        {1e30f, "1000000015047466219876688855040"},  // the float's exact value
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {inf, "0"},
        {-inf, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(BigInteger(c.value).ToString(), c.whole) << c.value;
}

// A float has 24 significant bits, so from 16777216 to 33554432 it holds even integers only.
// 16777217 lies midway between two floats and goes down, 16777219 lies midway and goes up, each to
// the neighbour whose last bit is 0. Ten to the 39th is beyond the largest float, about 3.4e38,
// and becomes an infinity of the same sign.
TEST(BigInteger, ConvertsToTheNearestFloat) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        std::string text;
        float nearest;
    } cases[] = {
        {"0", 0.0f},
        {"-45", -45.0f},
        {"16777217", 16777216.0f},  // ties go to the even neighbour
        {"16777219", 16777220.0f},
        {"16777218", 16777218.0f},
        {"1000000000000000000000000000000", 1e30f},
        {"1" + std::string(39, '0'), inf},
        {"-1" + std::string(39, '0'), -inf},
    };
    for (const auto& c : cases) EXPECT_EQ(Big(c.text).ToFloat(), c.nearest) << c.text;
}

TEST(BigInteger, HitPointRatioOfLargeValues) {
    const BigInteger maxHp = BigInteger::Pow(10, 30);
    // The product comes first: 3 / 10 alone would truncate to 0, while this gives exactly 3 *
    // 10^29. Both values still fit a float, so the ratio below is finite.
    const BigInteger curHp = maxHp * 3 / 10;
    EXPECT_FLOAT_EQ(curHp.ToFloat() / maxHp.ToFloat(), 0.3f);
}

TEST(BigInteger, ArithmeticIsExactAndDivisionTruncatesTowardZero) {
    const struct {
        std::string_view a, b, sum, difference, product, quotient;
    } cases[] = {
        {"7", "2", "9", "5", "14", "3"},
        {"-7", "2", "-5", "-9", "-14", "-3"},
        {"7", "-2", "5", "9", "-14", "-3"},
        {"-7", "-2", "-9", "-5", "14", "3"},
        {"1", "3", "4", "-2", "3", "0"},
        {"-1", "3", "2", "-4", "-3", "0"},
        {"2147483647", "2", "2147483649", "2147483645", "4294967294", "1073741823"},
        {"123456789012345678901234567890", "-987654321098765432109876543210",
         "-864197532086419753208641975320", "1111111110111111111011111111100",
         "-121932631137021795226185032733622923332237463801111263526900", "0"},
        {"-987654321098765432109876543210", "123456789012345678901234567890",
         "-864197532086419753208641975320", "-1111111110111111111011111111100",
         "-121932631137021795226185032733622923332237463801111263526900", "-8"},
        {"-9999999999999999999999999999999999999999", "7",
         "-9999999999999999999999999999999999999992",
         "-10000000000000000000000000000000000000006",
         "-69999999999999999999999999999999999999993",
         "-1428571428571428571428571428571428571428"},
    };
    for (const auto& c : cases) {
        const BigInteger a = Big(c.a), b = Big(c.b);
        SCOPED_TRACE(std::string(c.a) + " and " + std::string(c.b));
        EXPECT_EQ((a + b).ToString(), c.sum);
        EXPECT_EQ((a - b).ToString(), c.difference);
        EXPECT_EQ((a * b).ToString(), c.product);
        EXPECT_EQ((a / b).ToString(), c.quotient);

        // Each step works on the result of the one before. For 7 and 2 that is 9, 18, 11 and at
        // last 5, the same as the plain operators give.
        BigInteger compound = a;
        compound += b;
        compound *= b;
        compound -= a;
        compound /= b;
        EXPECT_EQ(compound, (((a + b) * b) - a) / b);
    }
}

// Dividing by zero gives 0 whatever the dividend, in the plain and the compound form alike, so
// callers get a value and no error.
TEST(BigInteger, DivisionByZeroIsZero) {
    const BigInteger cases[] = {0, 5, -5, BigInteger::Pow(10, 50)};
    for (const BigInteger& value : cases) {
        EXPECT_EQ(value / 0, 0) << value.ToString();
        BigInteger compound = value;
        compound /= 0;
        EXPECT_EQ(compound, 0);
    }
}

TEST(BigInteger, CompoundFormsWorkOnThemselves) {
    BigInteger value = -12;
    // The right operand is the object being changed, so an operator that overwrote its digits
    // while still reading them would go wrong here. The value runs from -12 to -24, 576, 1 and 0.
    const BigInteger& same = value;
    value += same;
    EXPECT_EQ(value, -24);
    value *= same;
    EXPECT_EQ(value, 576);
    value /= same;
    EXPECT_EQ(value, 1);
    value -= same;
    EXPECT_EQ(value, 0);
}

TEST(BigInteger, CopiesAreIndependent) {
    const BigInteger original = Big("100000000000000000000000000000000000000000");
    BigInteger copy = original;
    copy += 1;
    BigInteger assigned;
    assigned = original;
    assigned *= 2;
    // From here copy is not read again, as the test makes no claim about a moved-from value.
    BigInteger moved = std::move(copy);
    EXPECT_EQ(original.ToString(), "100000000000000000000000000000000000000000");
    EXPECT_EQ(moved.ToString(), "100000000000000000000000000000000000000001");
    EXPECT_EQ(assigned.ToString(), "200000000000000000000000000000000000000000");
}

// Any base to the power 0 is 1, zero included, and negative exponents take the same way, so no
// fraction ever arises.
TEST(BigInteger, PowIsExact) {
    const struct {
        BigInteger base;
        int exponent;
        std::string_view power;
    } cases[] = {
        {2, 300,
         "2037035976334486086268445688409378161051468393665936250636140449354381299763336706"
         "183397376"},
        {10, 40, "10000000000000000000000000000000000000000"},
        {-2, 3, "-8"},
        {-2, 4, "16"},
        {0, 5, "0"},
        {0, 0, "1"},
        {7, 0, "1"},
        {-3, 0, "1"},
        {2, -1, "1"},  // a negative exponent counts as zero
        {0, -5, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigInteger::Pow(c.base, c.exponent).ToString(), c.power)
            << c.base.ToString() << "^" << c.exponent;
}

TEST(BigInteger, HighGradeGrowthRule) {
    // Past grade 100 damage grows by 15^(g-1) / 10^(g-1), truncated, times the card damage.
    const BigInteger growth = BigInteger::Pow(15, 150) / BigInteger::Pow(10, 150);
    // This is 1.5^150 cut to a whole number. Both powers are taken in full and divided once;
    // dividing at each grade would turn 15 / 10 into 1 and lose the growth.
    EXPECT_EQ(growth.ToString(), "259232147948794494594485446");
    // The fraction is already gone before the multiplication, so the result is exactly 20 times
    // the number above.
    EXPECT_EQ((growth * 20).ToString(), "5184642958975889891889708920");
}

// The cases part numeric order from text order: 10^21 is above 999999999999999999999 though its
// text sorts first, and among negatives the longer number is the smaller.
TEST(BigInteger, OrdersLikeIntegers) {
    const std::string tenTo40 = "1" + std::string(40, '0');
    const struct {
        std::string a, b;
        std::strong_ordering order;
    } cases[] = {
        {"-1", "0", std::strong_ordering::less},
        {"0", "-0", std::strong_ordering::equal},
        {"2", "-3", std::strong_ordering::greater},
        {"-3", "-2", std::strong_ordering::less},
        {tenTo40, tenTo40 + "1", std::strong_ordering::less},
        {"-" + tenTo40, "-" + std::string(40, '9'), std::strong_ordering::less},
        {"1000000000000000000000", "999999999999999999999", std::strong_ordering::greater},
        {"0012", "12", std::strong_ordering::equal},
    };
    for (const auto& c : cases) {
        const BigInteger a = Big(c.a), b = Big(c.b);
        SCOPED_TRACE(c.a + " vs " + c.b);
        EXPECT_EQ(a <=> b, c.order);
        // Comparing 0 with an ordering reverses it, less becoming greater, so this checks that
        // swapping the operands mirrors the result.
        EXPECT_EQ(b <=> a, 0 <=> (a <=> b));
        EXPECT_EQ(a < b, c.order == std::strong_ordering::less);
        EXPECT_EQ(a > b, c.order == std::strong_ordering::greater);
        EXPECT_EQ(a == b, c.order == std::strong_ordering::equal);
    }
}

// Zero does not count as positive, and the sign must hold for values such as 10^60 that are past
// the range of a float.
TEST(BigInteger, SignAgainstZero) {
    const struct {
        std::string text;
        bool positive;
    } cases[] = {
        {"1", true},
        {"0", false},
        {"-1", false},
        {"1" + std::string(60, '0'), true},
        {"-1" + std::string(60, '0'), false},
    };
    for (const auto& c : cases) {
        const BigInteger value = Big(c.text);
        EXPECT_EQ(value > 0, c.positive) << c.text;
    }
}

}  // namespace
}  // namespace ww
