/*
 * Derives a language name and a decimal separator from locale settings. One table of codes and
 * English names serves both ways: languageNameForLocale() looks up by code, platformLanguageName()
 * searches by name. messagesLocale() is given its way of reading variables, while the two
 * functions for the user read the process's own environment. The separator comes from the C++
 * locale and is encoded as UTF-8 by hand.
 */
#include "engine/sdl/locale_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <stdexcept>

namespace engine::sdl {

namespace {
// Built at the first call and kept. The codes must be lower case, as the lookup lowers what it is
// given. Several codes may share a name: nb, nn and no are all Norwegian.
const std::map<std::string, std::string>& languageNames() {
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
    return names;
}

// The value of the first of the variables that is set and not empty; "" when none is.
std::string firstSet(const std::function<const char*(const char*)>& variable,
                     std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = variable(name); value && *value) return value;
    return "";
}

const char* environment(const char* name) { return std::getenv(name); }

// std::tolower is undefined for negative values other than EOF, which a plain char above 127 can
// be, hence the cast on the way in.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
}  // namespace

std::string languageNameForLocale(const std::string& code) {
    std::string lang;
    // Only the language part counts: "pt_BR.UTF-8" ends at the underscore and gives "pt",
    // "sr@latin" gives "sr". An empty code or "C" is not in the table and so ends as English.
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += lower(c);
    }
    auto it = languageNames().find(lang);
    return it == languageNames().end() ? "English" : it->second;
}

std::string platformLanguageName(const std::string& name) {
    auto sameLetters = [&](const std::string& known) {
        // With both ends given, the lengths have to agree too: "russian" matches "Russian", but
        // "russia" does not.
        return std::equal(name.begin(), name.end(), known.begin(), known.end(),
                          [](char a, char b) { return lower(a) == lower(b); });
    };
    for (const auto& [code, known] : languageNames())
        if (sameLetters(known)) return known;
    return name;
}

std::string messagesLocale(const std::function<const char*(const char*)>& variable) {
    const std::string locale = firstSet(variable, {"LC_ALL", "LC_MESSAGES", "LANG"});
    if (locale.empty() || locale == "C" || locale == "POSIX") return locale;
    // A list of languages by preference, "ru:en"; an empty entry names none.
    const std::string list = firstSet(variable, {"LANGUAGE"});
    for (size_t from = 0; from < list.size();) {
        // The min turns "not found" into the end of the list, for the last entry. In ":ru:en" the
        // first entry is empty, so the search goes on from 1 and returns "ru"; a list of colons
        // alone falls through to the locale.
        const size_t to = std::min(list.find(':', from), list.size());
        if (to > from) return list.substr(from, to - from);
        from = to + 1;
    }
    return locale;
}

std::string userLanguageName() { return languageNameForLocale(messagesLocale(environment)); }

std::string decimalSeparatorOf(const std::locale& locale) {
    // The wide facet gives the whole character where a narrow one would give a single byte of it.
    const auto c = static_cast<char32_t>(std::use_facet<std::numpunct<wchar_t>>(locale).decimal_point());
    // Blanks, control characters and digits could not be told apart as a separator within a
    // number; surrogates and values past U+10FFFF have no UTF-8 form.
    const bool readable = c > U' ' && c != U'\x7F' && (c < U'0' || c > U'9') && (c < 0x80 || c > 0x9F) &&
                          (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF;
    if (!readable) return ".";
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The Arabic decimal separator U+066B comes here: its upper bits give D9, its lower six
        // AB.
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
    const std::string name = firstSet(environment, {"LC_ALL", "LC_NUMERIC", "LANG"});
    try {
        // Takes the number format alone from the named locale, the rest from the classic one, and
        // leaves the program's global locale untouched. A name the system does not know throws.
        return decimalSeparatorOf(
            std::locale(std::locale::classic(), name.empty() ? "C" : name.c_str(), std::locale::numeric));
    } catch (const std::runtime_error&) {
        return ".";  // a locale the machine does not have
    }
}

}  // namespace engine::sdl
