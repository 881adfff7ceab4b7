#include "engine/sdl/locale_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace engine::sdl {

std::string languageNameForLocale(const std::string& code) {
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
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto it = names.find(lang);
    return it == names.end() ? "English" : it->second;
}

std::string decimalSeparatorOf(const std::locale& locale) {
    // The wide facet gives the whole character where a narrow one would give a single byte of it.
    const auto c = static_cast<char32_t>(std::use_facet<std::numpunct<wchar_t>>(locale).decimal_point());
    const bool readable = c > U' ' && c != U'\x7F' && (c < U'0' || c > U'9') && (c < 0x80 || c > 0x9F) &&
                          (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF;
    if (!readable) return ".";
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string userDecimalSeparator() {
    std::string name = "C";
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            name = value;
            break;
        }
    try {
        return decimalSeparatorOf(std::locale(std::locale::classic(), name.c_str(), std::locale::numeric));
    } catch (const std::runtime_error&) {
        return ".";  // a locale the machine does not have
    }
}

}  // namespace engine::sdl
