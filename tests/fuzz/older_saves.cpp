// The input is a file of the older formats. The game is launched on it as a plain one, and played.
// Scrambled lines differ only until they are parsed, so that is as far as they are taken.
#include "core/save/older_formats.h"
#include "fuzz/json_mutator.h"
#include "fuzz/session.h"
#include "platform/storage/files.h"

using serialization::Lines;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

// These files have no hash, so damaged bytes reach the parser as well as odd values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  if (seed % 4 == 0) return LLVMFuzzerMutate(data, size, room);
  Json records = serialization::parseOlderSave(fuzz::textOf(data, size), Lines::Plain);
  fuzz::mutate(records, seed);
  return fuzz::store(fuzz::olderLines(records), {data, room});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::textOf(data, size);
  serialization::parseOlderSave(input, Lines::Scrambled);

  fuzz::Session session;
  files::write(files::pathFor("myGame.settings", files::Directory::Documents), input);
  session.finishStartup();
  session.tour(input);
  return 0;
}
