// Files. A failure is a result, never an exception, except for assets, which must be there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

enum class Directory { Resource, Documents, Temporary };

// True on success; otherwise `error` holds the system's own words.
struct Status {
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

std::string pathFor(std::string_view name, Directory directory);

bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path, Status* status = nullptr);
// The whole of a file that ships with the game. Throws `AssetError`.
std::string readAsset(std::string_view name);

// Writes every byte and syncs the file to the disk. A failure leaves no file behind.
Status write(const std::string& path, std::string_view bytes);
// Renames, then syncs the folder, so that the new name survives a power cut.
Status rename(const std::string& from, const std::string& to);
Status remove(const std::string& path);
// Writes aside and renames: the file holds the old bytes or the new, never a mixture.
Status replace(const std::string& path, std::string_view bytes);

// The names of the plain files in the directory, sorted.
std::vector<std::string> list(Directory directory);
std::optional<std::int64_t> modificationTime(const std::string& path);

}  // namespace files
