// The short display forms of amounts: a few leading digits and a letter suffix, one letter
// step per factor of 1000 ("A" thousands, "B" millions, ... "ZZZ"). The suffix table is built
// once by the controller and handed to the forms.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "numbers/big_integer.h"

namespace ww {

inline constexpr std::size_t kNumberSymbolCount = 79;
using NumberSymbols = std::array<std::string, kNumberSymbolCount>;

// "A".."Z", "AA".."ZZ", "AAA".."ZZZ", then "ZZZ" once more.
NumberSymbols BuildNumberSymbols();

// Money form, two decimals cut (never rounded): 1234 -> "1.23A", 999 -> "999". Meant for
// non-negative amounts; a negative one reads as '-' and the form of its magnitude.
std::string AddNumberSymbol(int value, const NumberSymbols& numberSymbol);

// Damage form, three significant digits cut: 12345 -> "12.3A", 123456 -> "123A"; past the
// table (more than 240 digits) it is "999.99ZZZ". Negative damage gets a leading '-'.
std::string DamageText(const BigInteger& damage, const NumberSymbols& numberSymbol);

}  // namespace ww
