#include "numbers/number_format.h"

#include <string_view>

namespace ww {

namespace {

constexpr std::size_t kLetters = 26;
constexpr std::string_view kBeyondTable = "999.99ZZZ";

// Both forms split the digits the same way: the leading group of 1 to 3 digits and the
// suffix of that group. Only for four digits or more.
std::size_t LeadLength(std::size_t digits) { return (digits - 1) % 3 + 1; }
std::size_t SuffixIndex(std::size_t digits) { return (digits + 2) / 3 - 2; }

std::string MoneyDigits(std::string_view s, const NumberSymbols& numberSymbol) {
    if (s.size() < 4) return std::string(s);
    const std::size_t lead = LeadLength(s.size());
    return std::string(s.substr(0, lead)) + "." + std::string(s.substr(lead, 2)) +
           numberSymbol[SuffixIndex(s.size())];
}

std::string DamageDigits(std::string_view s, const NumberSymbols& numberSymbol) {
    if (s.size() < 4) return std::string(s);
    const std::size_t index = SuffixIndex(s.size());
    if (index >= numberSymbol.size()) return std::string(kBeyondTable);
    const std::size_t lead = LeadLength(s.size());
    std::string text(s.substr(0, lead));
    if (lead < 3) text += "." + std::string(s.substr(lead, 3 - lead));
    return text + numberSymbol[index];
}

// The forms read digits only; a sign is set in front of the form of the magnitude.
template <typename Form>
std::string WithSign(std::string_view s, const NumberSymbols& numberSymbol, Form form) {
    if (s.starts_with('-')) return "-" + form(s.substr(1), numberSymbol);
    return form(s, numberSymbol);
}

}  // namespace

NumberSymbols BuildNumberSymbols() {
    NumberSymbols symbols;
    for (std::size_t i = 0; i + 1 < symbols.size(); ++i)
        symbols[i] = std::string(i / kLetters + 1, static_cast<char>('A' + i % kLetters));
    symbols.back() = symbols[symbols.size() - 2];
    return symbols;
}

std::string AddNumberSymbol(int value, const NumberSymbols& numberSymbol) {
    return WithSign(std::to_string(value), numberSymbol, MoneyDigits);
}

std::string DamageText(const BigInteger& damage, const NumberSymbols& numberSymbol) {
    return WithSign(damage.ToString(), numberSymbol, DamageDigits);
}

}  // namespace ww
