#pragma once
// The two number formats of the game's texts, the same on every machine whatever its locale.

#include <string>

// Plain decimal digits, a minus sign when negative, no grouping: "1234", "-5".
std::string formatInt(int value);
// Fixed point with one decimal digit after a point, to the nearest tenth, halves away from zero:
// "12.3", "0.0", "-0.5".
std::string formatF1(float value);
