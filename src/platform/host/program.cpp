/*
 * A command line is parsed into launch options, which are then handed to the body that does the
 * work. Whether the caller's options are headless decides the program's name, its help text and
 * which flags exist. Failures end as one line on the error stream and an exit status: 2 for a bad
 * flag, 1 for a runtime error from the body.
 */
#include "platform/host/program.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <sstream>

namespace host {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;
constexpr std::int64_t LATEST_EPOCH = 253'402'300'799;  // The end of the year 9999.
constexpr int BAD_FLAG_STATUS = 2;

PixelSize parseSize(const std::string& text) {
  PixelSize size;
  char separator = 0;
  std::istringstream input(text);
  input >> size.width >> separator >> size.height;
  // The input must end right after the height, so "640x1136px" is refused. Spaces around the "x"
  // are skipped and do no harm.
  if (input.fail() || !input.eof() || separator != 'x' ||
      std::min(size.width, size.height) < SMALLEST_SIDE ||
      std::max(size.width, size.height) > LARGEST_SIDE) {
    // This is a kind of ParseError, so runProgram() reports it as a bad flag.
    throw CLI::ValidationError("--size", fmt::format("{} is not WxH with sides of {} to {} pixels",
                                                     text, SMALLEST_SIDE, LARGEST_SIDE));
  }
  return size;
}

template <class Value>
void addChoice(CLI::App& flags, const std::string& name, Value& target,
               const std::map<std::string, Value>& choices, const std::string& description) {
  // The check runs before the callback, so at() finds its key. The choices are copied, but the
  // target is held by reference and must outlive the parsing.
  flags
      .add_option_function<std::string>(
          name, [&target, choices](const std::string& choice) { target = choices.at(choice); },
          description)
      ->check(CLI::IsMember(choices));
}

void describeFlags(CLI::App& flags, LaunchOptions& options) {
  flags.set_version_flag("--version", fmt::format("Orbitune {}", version()));
  addChoice(
      flags, "--platform", options.platform,
      {{"android", Platform::Android}, {"ios", Platform::Ios}, {"simulator", Platform::Simulator}},
      "The kind of device that the engine reports (default: android)");
  addChoice(flags, "--edition", options.isPaid, {{"paid", true}, {"free", false}},
            "The edition (default: paid)");
  flags
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.size = parseSize(text); },
          "The screen in pixels, which fixes the content area")
      ->type_name("WxH");
  flags.add_flag("--debug", options.isDebug, "Report a debug version");
  flags.add_option("--data-dir", options.dataDir, "Holds documents/ (saves) and temporary/")
      ->type_name("DIR");
  // With a window the flags below do not exist, and giving one is an error.
  if (!options.isHeadless) return;
  flags.add_option("--seed", options.seed, "Seeds the random generator")->type_name("N");
  flags.add_option("--now", options.startEpoch, "The date at launch")
      ->check(CLI::Range(std::int64_t{0}, LATEST_EPOCH).description(""))
      ->type_name("EPOCH_SECONDS");
}

void report(const std::string& program, std::string problem) {
  // Some messages span several lines; each problem is to take up just one.
  std::ranges::replace(problem, '\n', ' ');
  fmt::print(stderr, "{}: {}\n", program, problem);
}

}  // namespace

int runProgram(int argc, const char* const* argv, LaunchOptions options,
               const std::function<void(const LaunchOptions&)>& body) {
  // A closed connection and a file-size limit are failed writes, not reasons to die.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  const std::string program = options.isHeadless ? "orbitune-drive" : "orbitune";
  CLI::App flags(options.isHeadless ? "Plays Orbitune without a window, one command per line."
                                    : "Orbitune: hop between spinning planets with one tap.",
                 program);
  // The flags write into this function's own copy of the options, which the body then receives.
  describeFlags(flags, options);
  try {
    // The handlers below go from the narrowest type to the widest, since Success is a ParseError
    // and that is a runtime_error. In another order, a request for help would be reported as a
    // failure.
    flags.parse(argc, argv);
    body(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return flags.exit(request);
  } catch (const CLI::ParseError& error) {
    report(program, error.what());
    return BAD_FLAG_STATUS;
  } catch (const std::runtime_error& error) {
    report(program, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace host
