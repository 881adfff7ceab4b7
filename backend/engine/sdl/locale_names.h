#pragma once
// What the game reads of the user's locale: the English name of a language from its locale code ("ru",
// "uk_UA", "pt-BR"), as the game's language rule expects it, "English" for a code it does not know; and the
// decimal separator of the number format.

#include <locale>
#include <string>

namespace engine::sdl {

std::string languageNameForLocale(const std::string& code);

// The decimal separator of a locale's number format in UTF-8; "." when it has none that reads as one.
std::string decimalSeparatorOf(const std::locale& locale);
// That of the user's numeric locale (LC_ALL, else LC_NUMERIC, else LANG); "." when it is not installed.
std::string userDecimalSeparator();

}  // namespace engine::sdl
