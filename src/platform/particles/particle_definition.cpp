/*
 * Reads particle definitions from JSON, checks them and keeps them by file name. `load` looks in
 * the shared map first; on a miss `read` fills a new definition through a `Reader`, which turns
 * JSON errors into an `AssetError`. The map holds a reference of its own, so a definition stays
 * loaded when its last emitter goes.
 */
#include "platform/particles/particle_definition.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/base/asset_error.h"
#include "platform/base/module_state.h"
#include "platform/storage/json.h"

namespace {

constinit ModuleState<std::map<std::string, Ref<ParticleDefinition>, std::less<>>> definitions;

// Reads the entries of one file, naming the file and the entry in its errors.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file), root_(json::loadAsset(file)) {}

  template <class T>
  T get(const std::string& key) const {
    try {
      // `at` throws for a missing key and `get` for a wrong type; both exceptions derive from the
      // one caught below.
      return root_.at(key).get<T>();
    } catch (const Json::exception&) {
      throw AssetError(file_, '"' + key + "\" is missing or malformed");
    }
  }

  ParticleDefinition::Range range(const std::string& key) const {
    const auto [least, most] = get<std::array<double, 2>>(key);
    return {least, most};
  }

  Color colour(const std::string& key) const {
    const auto [r, g, b, a] = get<std::array<double, 4>>(key);
    return {r, g, b, a};
  }

 private:
  // Only a view: the caller's file name must outlive the reader.
  std::string_view file_;
  Json root_;
};

Ref<ParticleDefinition> read(std::string_view file) {
  const Reader reader(file);
  Ref<ParticleDefinition> definition = makeRef<ParticleDefinition>();
  definition->isAdditive = reader.get<bool>("additive");
  definition->perSecond = reader.get<double>("perSecond");
  definition->lifetime = reader.range("lifetime");
  definition->startRadius = reader.range("startRadius");
  definition->endRadius = reader.range("endRadius");
  definition->turn = reader.range("turn");
  definition->startSize = reader.range("startSize");
  definition->endSize = reader.range("endSize");
  definition->stretch = reader.get<double>("stretch");
  definition->startColor = reader.colour("startColor");
  definition->endColor = reader.colour("endColor");
  // An emitter divides by a value drawn between the two, so 0 would give an endless age step and a
  // negative one would never reach the end of life. Both ends are checked because nothing requires
  // the first to be the smaller.
  if (definition->lifetime.least <= 0 || definition->lifetime.most <= 0) {
    throw AssetError(file, "\"lifetime\" must be above 0");
  }
  definition->texture = render::loadTexture(reader.get<std::string>("texture"));
  return definition;
}

}  // namespace

Ref<ParticleDefinition> ParticleDefinition::load(std::string_view file) {
  if (const auto known = definitions->find(file); known != definitions->end()) return known->second;
  // `read` runs before anything is inserted, so a file that throws leaves no entry and is read
  // afresh next time.
  return definitions->emplace(file, read(file)).first->second;
}
