// orbitune-art draws the pictures that a manifest lists. See art/README.md.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "builder/contact_sheet.h"
#include "builder/output.h"

namespace {

constexpr const char* USAGE = R"(usage: orbitune-art build MANIFEST ASSETS_FOLDER [STAMP]
       orbitune-art contact MANIFEST FILE.png [SCALE [NAME_PATTERN]]
)";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The command, the manifest and the target are required. Wrong usage returns 2, whereas a
  // failure during the work returns 1.
  if (args.size() < 3 || (args[0] != "build" && args[0] != "contact")) {
    fmt::print(stderr, "{}", USAGE);
    return 2;
  }
  try {
    const art::Manifest manifest = art::loadManifest(args[1]);
    if (args[0] == "build") {
      art::writeAssets(manifest, args[2]);
      // The stamp follows the assets, so that its rule lists them and a failed build leaves it
      // alone.
      if (args.size() > 3) art::writeStamp(args[3]);
    } else {
      // The scale defaults to 2, and the empty pattern matches every name. A scale that is not a
      // number throws and is reported below.
      art::writeContactSheet(manifest, args[2], args.size() > 3 ? std::stoi(args[3]) : 2,
                             args.size() > 4 ? args[4] : "");
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", args[1], error.what());
    return 1;
  }
}
