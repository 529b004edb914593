// The three formats of earlier versions, which are still read and never written. Each is a text
// file with a line "key=JSON" for every record; the two later ones scramble their lines.
#pragma once

#include <string_view>

#include "platform/storage/json.h"

namespace serialization {

enum class Lines { Plain, Scrambled };

// An object with a member for every line. A line without "=" or with bad JSON is skipped.
Json parseOlderSave(std::string_view content, Lines lines);

bool isOlderSaveName(std::string_view filename);

// Chooses among the older files in the documents folder, and parses that one. The object is empty
// when there is none.
Json readOlderSave();

}  // namespace serialization
