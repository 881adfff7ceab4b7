#pragma once
// The two number formats of the game's texts: integers the same on every machine, times with the decimal
// separator of the user's number format, which the platform gives once at start-up.

#include <string>
#include <string_view>

namespace core {

// Plain decimal digits, a minus sign when negative, no grouping: "1234", "-5".
std::string formatInt(int value);
// Fixed point with one decimal digit, to the nearest tenth, halves away from zero: "12.3", "0.0", "-0.5"
// with a point; "12,3" where the number format writes a comma.
std::string formatF1(float value);
std::string formatF1(float value, std::string_view decimalSeparator);

}  // namespace core
