// Reads sources and writes results, remembering every file touched so that the build knows when
// to draw a manifest's pictures again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace art {

using Path = std::filesystem::path;

std::string readFile(const Path& file);

// Creates the file's folder where needed.
void writeFile(const Path& file, std::string_view bytes);

// Writes `stamp`, and beside it a make rule that has it depend on every file touched so far.
void writeStamp(const Path& stamp);

}  // namespace art
