#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A file that ships with the game is missing or damaged. This is the one exception that crosses
// modules: nothing can be played without the file, so the program reports it and stops.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string_view file, std::string_view reason)
      : std::runtime_error(std::string(file).append(": ").append(reason)) {}
};
