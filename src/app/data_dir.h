#pragma once

#include <string>

namespace app {

// The folder of the store: the option when given, else the per-user data folder. Created if missing.
std::string dataDirectory(const std::string& option);
std::string storePath(const std::string& option);

}  // namespace app
