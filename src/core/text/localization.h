// Every text that the player reads, by key, in the chosen language. They live in assets/data/texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

void loadLocalization();

// A missing key gives a text that starts with "!!!", so that it shows on screen.
std::string getTranslation(std::string_view key);
bool hasTranslation(std::string_view key);

using TextArgument = std::variant<double, int, std::string>;

// Fills the placeholders "%s", "%d" and "%u" in order; the last two cut fractions off. Spare
// arguments are ignored, and so a translation can never crash the game.
std::string formatText(std::string_view pattern, std::initializer_list<TextArgument> arguments);

// A number as the player sees it: without a decimal point when it is whole.
std::string numberText(double value);
