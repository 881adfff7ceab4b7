#pragma once
// What the game reads of the user's locale: the English name of a language from its locale code ("ru",
// "uk_UA", "pt-BR"), as the game's language rule expects it, "English" for a code it does not know; and the
// decimal separator of the number format.

#include <functional>
#include <locale>
#include <string>

namespace engine::sdl {

std::string languageNameForLocale(const std::string& code);
// A language name in any letter case ("russian") spelt as the platform spells it ("Russian"); a name it
// does not know stays as it is.
std::string platformLanguageName(const std::string& name);

// The locale the user reads messages in, chosen as programs that use gettext choose it: the first entry of
// LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG. As there, LANGUAGE counts only while that locale is
// neither "C" nor "POSIX" (nor unset, which is "C"). `variable` reads the environment; empty values count
// as unset.
std::string messagesLocale(const std::function<const char*(const char*)>& variable);
// The English name of that locale's language, from the process's environment.
std::string userLanguageName();

// The decimal separator of a locale's number format in UTF-8; "." when it has none that reads as one.
std::string decimalSeparatorOf(const std::locale& locale);
// That of the user's numeric locale (LC_ALL, else LC_NUMERIC, else LANG); "." when it is not installed.
std::string userDecimalSeparator();

}  // namespace engine::sdl
