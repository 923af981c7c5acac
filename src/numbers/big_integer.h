// Arbitrary-precision signed integer for hit points and damage, which grow without bound over
// a long campaign. A value type with exactly the arithmetic the game's rules use; the Boost
// integer behind it stays in big_integer.cpp so the rest of the game never compiles Boost.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ww {

class BigInteger {
public:
    // Saved texts longer than this are refused, so a tampered save cannot stall the game.
    static constexpr std::size_t kMaxParseDigits = 100'000;

    // Construction: exact from an int; from a float by dropping the fraction. NaN and the
    // infinities have no integer value and become zero. A double is refused at compile time
    // so that callers keep the single-precision arithmetic the rules are written in.
    BigInteger(std::int32_t value = 0);
    explicit BigInteger(float value);
    BigInteger(double value) = delete;

    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    // Decimal text: digits with an optional leading '-', leading zeros allowed, nothing else.
    static std::optional<BigInteger> Parse(std::string_view text);
    // Digits only, '-' when negative, no leading zeros; zero is "0".
    std::string ToString() const;
    // Nearest float, for ratios such as a hit-point bar; beyond float range it is +/-infinity.
    float ToFloat() const;

    // Exact arithmetic. Division truncates toward zero; dividing by zero gives zero, so a
    // broken balance value can never bring the game down.
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    friend BigInteger operator+(BigInteger a, const BigInteger& b) {
        a += b;
        return a;
    }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) {
        a -= b;
        return a;
    }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) {
        a *= b;
        return a;
    }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) {
        a /= b;
        return a;
    }

    // Exact power. A negative exponent counts as zero (the result is 1), so a tampered
    // count scales nothing rather than wiping a value out.
    static BigInteger Pow(const BigInteger& base, int exponent);

    // Ordering; `hp > 0` compares against zero through the int constructor.
    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

private:
    struct Impl;
    Impl& Value();
    const Impl& Value() const;

    // Room for the Boost integer in place: no heap allocation per value, so the per-hit
    // damage arithmetic costs only a function call more than the bare Boost type.
    static constexpr std::size_t kStorageBytes = 32;
    alignas(std::max_align_t) std::byte storage_[kStorageBytes];
};

}  // namespace ww
