/*
 * Reads, writes and lists files through POSIX calls, reporting failures as a Status with the
 * system's message. Descriptor closes what it opened on each way out, and the loops in readAll and
 * writeAll carry on after short transfers and interrupted calls. `replace` builds on `write` and
 * `rename`: the new bytes reach the disk under a side name before they take over the real one, and
 * that order is what protects the old contents.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/base/asset_error.h"
#include "platform/host/launch.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// The owner may write and others may read, less what the process's umask removes. It matters only
// when open creates the file.
constexpr mode_t FILE_MODE = 0644;
constexpr std::size_t READ_BLOCK_BYTES = 16384;

// Owns one open file. Copying is ruled out because two owners would close the same number twice,
// and by then it might belong to another file.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : number_(::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

// Call it straight after the failing call, before another one can overwrite errno.
Status lastError() { return {std::generic_category().message(errno)}; }

const std::string& folderOf(Directory directory) {
  const host::Folders& folders = host::folders();
  if (directory == Directory::Resource) return folders.assets;
  return directory == Directory::Documents ? folders.documents : folders.temporary;
}

Status readAll(const std::string& path, std::string& bytes) {
  const Descriptor file(path, O_RDONLY);
  if (!file.isOpen()) return lastError();
  std::array<char, READ_BLOCK_BYTES> block;
  // Zero means the end of the file and ends the loop. An error is -1, which enters the body, where
  // an interrupted read is simply tried again.
  while (const ssize_t count = ::read(file.number(), block.data(), block.size())) {
    if (count > 0) {
      bytes.append(block.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      return lastError();
    }
  }
  return {};
}

Status writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
    if (count >= 0) {
      // The system may take fewer bytes than offered: if 4 of 10 are taken, the next round offers
      // the other 6.
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      return lastError();
    }
  }
  // A write may sit in the system's cache, so success is reported only after the sync.
  return ::fsync(file.number()) == 0 ? Status{} : lastError();
}

}  // namespace

std::string pathFor(std::string_view name, Directory directory) {
  return std::string(folderOf(directory)).append("/").append(name);
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::optional<std::string> read(const std::string& path, Status* status) {
  std::string bytes;
  const Status result = readAll(path, bytes);
  if (status) *status = result;
  // Bytes read before a failure are dropped, so a caller does not mistake part of a file for the
  // whole.
  if (!result) return std::nullopt;
  return bytes;
}

std::string readAsset(std::string_view name) {
  Status status;
  std::optional<std::string> bytes = read(pathFor(name, Directory::Resource), &status);
  if (!bytes) throw AssetError(name, status.error);
  return std::move(*bytes);
}

Status write(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.isOpen()) return lastError();
  Status status = writeAll(file, bytes);
  // The status was filled in before this, so the caller learns why the write failed, whatever the
  // removal does. The file is still open here, which POSIX allows.
  if (!status) remove(path);
  return status;
}

Status rename(const std::string& from, const std::string& to) {
  // An existing file at `to` is replaced in one step, which `replace` depends on.
  if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
  // Some file systems cannot sync a folder; the file has its new name all the same.
  const Descriptor folder(fs::path(to).parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.isOpen()) ::fsync(folder.number());
  return {};
}

Status remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? Status{} : lastError();
}

Status replace(const std::string& path, std::string_view bytes) {
  // The side file lies in the same folder, because a rename cannot cross file systems.
  const std::string aside = path + ".part";
  Status status = write(aside, bytes);
  if (status) status = rename(aside, path);
  // Needed when the rename fails. After a failed write the file is already gone, and the second
  // removal's result is ignored.
  if (!status) remove(aside);
  return status;
}

std::vector<std::string> list(Directory directory) {
  std::vector<std::string> names;
  std::error_code error;
  // With an error code the iterator does not throw: a folder that cannot be opened gives an empty
  // list, and a failure midway ends the list early.
  for (fs::directory_iterator entry(folderOf(directory), error), end; entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error)) names.push_back(entry->path().filename());
  }
  // The system returns entries in no particular order.
  std::ranges::sort(names);
  return names;
}

std::optional<std::int64_t> modificationTime(const std::string& path) {
  struct stat facts {};
  if (::stat(path.c_str(), &facts) != 0) return std::nullopt;
  // Whole seconds since the start of 1970.
  return facts.st_mtime;
}

}  // namespace files
