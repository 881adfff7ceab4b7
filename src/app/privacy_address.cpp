#include "app/privacy_address.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>

#include "engine/file_address.h"

namespace app {

namespace {

bool plainAddress(const std::string& a) {
    if (a.size() > 2000 || !(a.rfind("http://", 0) == 0 || a.rfind("https://", 0) == 0)) return false;
    for (unsigned char c : a)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

// Said once a run: a run may look the address up more than once (the runners check a script first).
void sayOnce(const std::string& line) {
    static std::set<std::string> said;
    if (said.insert(line).second) std::cerr << line << "\n";
}

}  // namespace

std::string privacyPolicyAddress(const std::string& buildAddress, const std::vector<std::filesystem::path>& shipped) {
    std::string address = buildAddress;
    if (address.empty()) {
        std::error_code ec;
        auto found = std::find_if(shipped.begin(), shipped.end(), [&](const std::filesystem::path& p) {
            return std::filesystem::is_regular_file(p, ec);
        });
        if (found != shipped.end()) {
            address = engine::fileAddress(*found);
        } else if (!shipped.empty()) {
            sayOnce("pistol-range: the privacy policy is missing from " + shipped.back().string());
            address = engine::fileAddress(shipped.back());
        }
    }
    const char* override = std::getenv("PISTOL_RANGE_PRIVACY_URL");
    if (!override || !*override) return address;
    if (plainAddress(override)) return override;
    sayOnce("pistol-range: PISTOL_RANGE_PRIVACY_URL is not a plain http(s) address; using " + address);
    return address;
}

std::vector<std::filesystem::path> shippedPolicyFiles(const std::string& programFolder) {
    // The build tree's copy, else the installed one: beside the program as `cmake --install` lays it out,
    // whatever prefix it was given, or where the build meant to install it when the folder is unknown.
    if (programFolder.empty()) return {PR_POLICY_SOURCE_FILE, PR_POLICY_INSTALLED_FILE};
    return {PR_POLICY_SOURCE_FILE, (std::filesystem::path(programFolder) / PR_POLICY_FROM_PROGRAM).lexically_normal()};
}

std::string privacyPolicyAddress(const std::string& programFolder) {
    return privacyPolicyAddress(PR_PRIVACY_POLICY_URL, shippedPolicyFiles(programFolder));
}

}  // namespace app
