#pragma once
// The page the menu's privacy button opens: an address set at build time, else the policy that ships
// with the game as a file; a plain address in the environment overrides either for one run.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The privacy-policy address: PISTOL_RANGE_PRIVACY_URL when that holds a plain http or https address, else
// the build's setting, else the first of the shipped policy files that exists, as a file:// address.
std::string privacyPolicyAddress(const std::string& buildAddress, const std::vector<std::filesystem::path>& shipped);
// The places the policy ships to, for a program run from `programFolder` (empty: unknown).
std::vector<std::filesystem::path> shippedPolicyFiles(const std::string& programFolder);
// With the build's setting and those places.
std::string privacyPolicyAddress(const std::string& programFolder = "");

}  // namespace app
