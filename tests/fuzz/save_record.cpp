// The input is a save's JSON. It is sealed into a file, and the game is launched on it and played.
#include "core/save/save_files.h"
#include "fuzz/json_mutator.h"
#include "fuzz/session.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  Json record = json::decode(fuzz::textOf(data, size)).value_or(Json::object());
  fuzz::mutate(record, seed);
  return fuzz::store(json::encode(record), {data, room});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::textOf(data, size);
  const std::optional<Json> record = json::decode(input);
  if (!record) return 0;

  fuzz::Session session;
  serialization::writeSave(*record);
  session.finishStartup();
  session.tour(input);
  return 0;
}
