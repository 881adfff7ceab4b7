#pragma once
// Which of the two languages the texts and pictures use.

#include <string_view>

namespace core {

// Exactly "Russian", "Ukrainian" and "Belarusian" read Russian; every other name, the empty one too, English.
bool isRussianLanguage(std::string_view name);
// The rule applied to the system language stored at start (basicModule::Lanquage), asked afresh each time.
bool languageIsRussian();

}  // namespace core
