/*
 * Formats numbers with std::to_chars, which ignores the locale, and inserts the decimal separator
 * by hand.
 */
#include "core/number_format.h"

#include <charconv>
#include <cmath>

#include "engine/runtime.h"

namespace core {

std::string formatInt(int value) {
    char buf[16];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

std::string formatF1(float value) { return formatF1(value, engine::decimalSeparator()); }

std::string formatF1(float value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // A float times ten is exact in a double, so this rounds the float's own value.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(tenths), std::chars_format::fixed, 0).ptr;
    std::string digits(buf, end);
    // Below one there is a single digit: 0.5 gives "5", padded to "05" so that the separator lands
    // inside, "0.5".
    if (digits.size() < 2) digits.insert(0, 1, '0');
    digits.insert(digits.size() - 1, decimalSeparator);
    // The sign comes from the rounded value, so -0.04 prints as "0.0" without a minus.
    return tenths < 0 ? "-" + digits : digits;
}

}  // namespace core
