/*
 * Every successful read and write passes through here and leaves its absolute path in one shared
 * set, from which writeStamp makes the rule. Call writeStamp last, or later files will be missing
 * from it.
 */
#include "builder/files.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

// Results count too: one that has been deleted is then drawn again.
std::set<Path> touchedFiles;

std::string escapeForMake(const Path& file) {
  return std::regex_replace(file.string(), std::regex("[ #]"), "\\$&");
}

}  // namespace

std::string readFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  touchedFiles.insert(std::filesystem::absolute(file));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const Path& file, std::string_view bytes) {
  const Path fullPath = std::filesystem::absolute(file);
  std::filesystem::create_directories(fullPath.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing inside the test brings out errors that buffering would hide until the file closes.
  if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
  touchedFiles.insert(fullPath);
}

void writeStamp(const Path& stamp) {
  std::string rule = escapeForMake(stamp) + ":";
  for (const Path& file : touchedFiles) rule += " " + escapeForMake(file);
  writeFile(stamp.string() + ".d", rule + "\n");
  // Written last, so that the stamp is not older than the results it depends on, and is not
  // renewed if the rule fails to write.
  writeFile(stamp, "");
}

}  // namespace art
