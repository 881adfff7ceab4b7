#pragma once
// The screen that every screen element's place, size and font size is authored for, in pixels; each
// element scales it to the real screen by `koefW` and `koefH`.

namespace core {

inline constexpr float kReferenceWidth = 800.0f;
inline constexpr float kReferenceHeight = 480.0f;

}  // namespace core
