// orbitune-sound: builds one sound effect from its recipe, or one tune from its score.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "effect.h"
#include "encoding.h"
#include "tune.h"

// Chooses the route by the source's extension: .score becomes an MP3, and anything else is read as
// a recipe and becomes a WAV. Rendering ends before the writer starts, so a bad source leaves an
// existing output untouched. Standard exceptions end up as one line on stderr, prefixed with the
// source path, because the readers' own messages do not name the file.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("Usage: orbitune-sound <sound bank> <.recipe or .score> <output file>\n", stderr);
    return EXIT_FAILURE;
  }
  const std::filesystem::path soundBank = argv[1];
  const std::filesystem::path source = argv[2];
  const std::filesystem::path output = argv[3];
  try {
    if (source.extension() == ".score") {
      sound::writeMp3(output, sound::renderTune(source, soundBank));
    } else {
      sound::writeWav(output, sound::renderEffect(source, soundBank));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", source.c_str(), error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
