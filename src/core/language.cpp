/*
 * Chooses the language by exact, case-sensitive name, reading basicModule's stored name on each
 * call.
 */
#include "core/language.h"

#include "core/basicModule.h"

namespace core {

bool isRussianLanguage(std::string_view name) {
    return name == "Russian" || name == "Ukrainian" || name == "Belarusian";
}

bool languageIsRussian() { return isRussianLanguage(basicModule::Lanquage); }

}  // namespace core
