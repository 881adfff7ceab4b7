/*
 * Cuts a locale code down to its lower-case language part and looks that up in a fixed table.
 */
#include "engine/sdl/locale_names.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine::sdl {

std::string languageNameForLocale(const std::string& code) {
    // Built once, on the first call. Several codes may share a name: "nb", "nn" and "no" all give
    // Norwegian, and "sr", "hr" and "bs" all give SerboCroatian.
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
        {"da", "Danish"},     {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
        {"fo", "Faroese"},    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
        {"el", "Greek"},      {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},
        {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
        {"hi", "Hindi"},      {"fa", "Persian"},       {"ka", "Georgian"},      {"kk", "Kazakh"},
        {"hy", "Armenian"},   {"az", "Azerbaijani"},   {"uz", "Uzbek"},
    };
    std::string lang;
    // Stops at the first separator: "pt-BR" becomes "pt", and "C.UTF-8" becomes "c", which is not
    // in the table and so gives English. An empty code ends the same way.
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // tolower is undefined for negative values, which a plain char may hold.
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto it = names.find(lang);
    return it == names.end() ? "English" : it->second;
}

}  // namespace engine::sdl
