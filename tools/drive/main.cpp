// orbitune-drive: plays the game by commands from standard input.
#include <iostream>

#include "drive/game/orbitune.h"
#include "platform/host/program.h"
#include "platform/render/renderer.h"

int main(int argc, char** argv) {
  return host::runProgram(argc, argv, {.isHeadless = true}, [](const auto& options) {
    drive::Driver driver(options, drive::orbitune());
    renderer::enableCaptures();
    driver.serve(std::cin, std::cout);
  });
}
