/*
 * Builds the Boost integer by placement new inside the object's own byte buffer, and everything
 * else reaches it through Value(). Each constructor must create the Impl before Value() is used,
 * and the destructor ends it by hand, because the compiler sees only bytes there. Arithmetic,
 * comparison and text conversion go to Boost once the inputs it would reject or read differently
 * have been settled.
 */
#include "numbers/big_integer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

namespace ww {

using boost::multiprecision::cpp_int;

struct BigInteger::Impl {
    cpp_int value;
};

BigInteger::Impl& BigInteger::Value() {
    // These checks stand in a member function because Impl is private and complete only in this
    // file. If Impl outgrew the buffer, placement new would write past it.
    static_assert(sizeof(Impl) <= kStorageBytes, "grow kStorageBytes");
    static_assert(alignof(Impl) <= alignof(std::max_align_t));
    static_assert(std::is_nothrow_move_constructible_v<Impl>, "moves are noexcept");
    static_assert(std::is_nothrow_move_assignable_v<Impl>, "moves are noexcept");
    return *std::launder(reinterpret_cast<Impl*>(storage_));
}

const BigInteger::Impl& BigInteger::Value() const {
    return *std::launder(reinterpret_cast<const Impl*>(storage_));
}

BigInteger::BigInteger(std::int32_t value) { new (storage_) Impl{value}; }

BigInteger::BigInteger(float value) {
    // Widening to double is exact; trunc then drops the fraction toward zero.
    const double whole = std::isfinite(value) ? std::trunc(static_cast<double>(value)) : 0.0;
    new (storage_) Impl{cpp_int(whole)};
}

BigInteger::BigInteger(const BigInteger& other) { new (storage_) Impl(other.Value()); }

BigInteger::BigInteger(BigInteger&& other) noexcept {
    // The source still holds a live Impl after the move, so its own destructor runs as usual.
    new (storage_) Impl(std::move(other.Value()));
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    Value() = other.Value();
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    Value() = std::move(other.Value());
    return *this;
}

BigInteger::~BigInteger() { Value().~Impl(); }

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.empty() || digits.size() > kMaxParseDigits ||
        !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;

    // Boost would read a leading zero as octal, so the zeros go before it sees the text.
    const std::size_t first = digits.find_first_not_of('0');
    // Starts as zero, so "000" and "-0" both return plain zero below. For "-007" the digits are
    // "007", first is 2, "7" is parsed and then negated to -7.
    BigInteger result;
    if (first == std::string_view::npos) return result;
    result.Value().value = cpp_int(std::string(digits.substr(first)));
    if (negative) result.Value().value = -result.Value().value;
    return result;
}

std::string BigInteger::ToString() const { return Value().value.str(); }

float BigInteger::ToFloat() const { return Value().value.convert_to<float>(); }

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    Value().value += other.Value().value;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    Value().value -= other.Value().value;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    Value().value *= other.Value().value;
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    // Boost throws on a zero divisor, so the test must come before the division.
    if (other.Value().value.is_zero())
        Value().value = 0;
    else
        Value().value /= other.Value().value;
    return *this;
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    BigInteger result;
    // The clamp comes before the cast, as -1 cast to unsigned would be an exponent of 4294967295.
    result.Value().value = pow(base.Value().value, static_cast<unsigned>(std::max(exponent, 0)));
    return result;
}

bool operator==(const BigInteger& a, const BigInteger& b) {
    return a.Value().value == b.Value().value;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // compare gives a negative, zero or positive int; comparing that with 0 turns it into a
    // strong_ordering.
    return a.Value().value.compare(b.Value().value) <=> 0;
}

}  // namespace ww
