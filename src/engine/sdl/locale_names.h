#pragma once
// The English name of a language from its locale code ("ru", "uk_UA", "pt-BR"), as the game's language
// rule expects it; "English" for a code it does not know.

#include <string>

namespace engine::sdl {

std::string languageNameForLocale(const std::string& code);

}  // namespace engine::sdl
