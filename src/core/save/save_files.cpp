#include "core/save/save_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>

#include "core/config.h"
#include "core/log.h"
#include "core/save/cipher.h"
#include "core/save/older_formats.h"
#include "platform/host/host.h"
#include "platform/host/random.h"
#include "platform/storage/files.h"

namespace serialization {
namespace {

constexpr std::string_view EXTENSION = ".sv4";
constexpr std::size_t FILES_KEPT = 10;  // Counted from the one that was loaded.
constexpr int LARGEST_TEMPORARY_NUMBER = 999'999'999;

struct State {
  std::uint64_t newestTime = 0;  // Of the saves loaded or written.
};
constinit ModuleState<State> self;

struct SaveFileEntry {
  std::string filename;
  std::uint64_t seconds = 0;
  bool isOlderFormat = false;
  std::string time;  // These two are the fields of the name.
  std::string hash;
  bool corrupted = false;
};

std::string pathOf(std::string_view filename) {
  return files::pathFor(filename, files::Directory::Documents);
}

std::string pathOf(std::string_view time, std::string_view hash) {
  return pathOf(fmt::format("{}.{}{}", time, hash, EXTENSION));
}

// A name that does not begin with a time is somebody else's file.
std::optional<SaveFileEntry> parseName(const std::string& filename) {
  SaveFileEntry entry{.filename = filename, .time = filename.substr(0, filename.find('.'))};
  const char* timeEnd = entry.time.data() + entry.time.size();
  const auto [end, error] = std::from_chars(entry.time.data(), timeEnd, entry.seconds, 16);
  if (error != std::errc() || end != timeEnd) return std::nullopt;

  const std::string rest = filename.substr(entry.time.size() + 1);
  entry.hash = rest.substr(0, rest.find('.'));
  return entry;
}

std::optional<SaveFileEntry> describe(const std::string& filename) {
  if (filename.ends_with(EXTENSION)) return parseName(filename);
  if (!isOlderSaveName(filename)) return std::nullopt;
  const std::int64_t modified = files::modificationTime(pathOf(filename)).value_or(0);
  return SaveFileEntry{.filename = filename,
                       .seconds = static_cast<std::uint64_t>(std::max<std::int64_t>(modified, 0)),
                       .isOlderFormat = true};
}

// Newest first.
std::vector<SaveFileEntry> listSaveFiles() {
  std::vector<SaveFileEntry> entries;
  for (const std::string& filename : files::list(files::Directory::Documents)) {
    if (auto entry = describe(filename)) entries.push_back(std::move(*entry));
  }
  std::ranges::stable_sort(entries, std::greater(), &SaveFileEntry::seconds);
  return entries;
}

std::nullopt_t reject(SaveFileEntry& entry, std::string_view reason) {
  entry.corrupted = true;
  G_log->add(fmt::format("!!! LOAD ERROR: {} - {}", entry.filename, reason));
  return std::nullopt;
}

std::optional<Json> readPresentFormat(SaveFileEntry& entry) {
  files::Status status;
  const std::optional<std::string> bytes = files::read(pathOf(entry.filename), &status);
  if (!bytes) G_log->add(status.error);
  if (!bytes || generateFileHash(*bytes, entry.time) != entry.hash) {
    return reject(entry, "HASH DOES NOT MATCH");
  }
  std::optional<Json> record = json::decode(decrypt(*bytes, entry.time));
  if (!record || !record->is_object()) return reject(entry, "NOT A SAVE RECORD");
  return record;
}

// These files have no hash. One that holds no profile must not hide the saves behind it.
std::optional<Json> readOlderFormat(bool isLastResort) {
  Json record = readOlderSave();
  if (isLastResort ? record.empty() : !record.contains("gameValues")) return std::nullopt;
  return record;
}

// The newest file stays even when it is damaged: it holds the only copy of the latest progress.
void prune(std::span<const SaveFileEntry> entries, std::size_t loaded) {
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (!entries[i].corrupted && i < loaded + FILES_KEPT) continue;
    const files::Status removal = files::remove(pathOf(entries[i].filename));
    if (!removal) G_log->add(removal.error);
  }
}

// Later than every save before it, even when the clock has been set back.
std::uint64_t nextSaveTime() {
  const auto now = static_cast<std::uint64_t>(std::max<std::int64_t>(host::epochSeconds(), 0));
  return std::max(now, self->newestTime + 1);
}

// The file gets the name that vouches for it only when all of it is on the disk.
files::Status writeFile(std::string_view bytes, std::string_view time) {
  const std::string temporary =
      pathOf(time, fmt::format("{:x}", rng::between(0, LARGEST_TEMPORARY_NUMBER)));
  files::Status status = files::write(temporary, bytes);
  if (status) status = files::rename(temporary, pathOf(time, generateFileHash(bytes, time)));
  if (!status) files::remove(temporary);
  return status;
}

// A debug version prints it as it prints everything, into its log. The log of a release version
// is silent, and a lost save must still be heard.
void reportFailure(std::string_view message) {
  if (isDebug) {
    console::print(message);
  } else {
    fmt::print(stderr, "{}\n", message);
  }
}

}  // namespace

bool writeSave(const Json& record) {
  self->newestTime = nextSaveTime();
  const std::string time = fmt::format("{:x}", self->newestTime);
  const files::Status status = writeFile(encrypt(json::encode(record), time), time);
  if (!status) reportFailure("The game could not be saved: " + status.error);
  return static_cast<bool>(status);
}

std::optional<LoadedSave> readNewestSave() {
  std::vector<SaveFileEntry> entries = listSaveFiles();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SaveFileEntry& entry = entries[i];
    std::optional<Json> record =
        entry.isOlderFormat ? readOlderFormat(i + 1 == entries.size()) : readPresentFormat(entry);
    if (!record) continue;
    self->newestTime = std::max(self->newestTime, entry.seconds);
    if (!entry.isOlderFormat) prune(entries, i);
    return LoadedSave{std::move(*record), entry.isOlderFormat};
  }
  G_log->add("!!! NO SAVE EXIST");
  return std::nullopt;
}

}  // namespace serialization
