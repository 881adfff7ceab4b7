/*
 * Builds the address byte by byte from the absolute path, escaping each byte outside the plain
 * set.
 */
#include "engine/file_address.h"

namespace engine {

std::string fileAddress(const std::filesystem::path& file) {
    static const char hex[] = "0123456789ABCDEF";
    std::string address = "file://";
    // Unsigned, so a byte above 127 still gives table indices 0 to 15: 0xC3 becomes %C3.
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += hex[c >> 4];
            address += hex[c & 0xF];
        }
    }
    return address;
}

}  // namespace engine
