#pragma once
// A file as a file:// address, for the browser and for SQLite's URI names alike.

#include <filesystem>
#include <string>

namespace engine {

// The absolute path with every byte but its plain characters percent-encoded, so '?', '#', '%', spaces and
// any UTF-8 read as part of the path.
std::string fileAddress(const std::filesystem::path& file);

}  // namespace engine
