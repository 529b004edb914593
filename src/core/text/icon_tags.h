// The words in braces, such as "{DIAMOND}", that a parsed text shows as small pictures.
#pragma once

#include <string_view>

#include "platform/display/node.h"

namespace bmf_new {

bool isIconTag(std::string_view word);

// The picture of a tag, around the group's origin, sized for a text of that scale.
Ref<Group> newIcon(std::string_view tag, double iconScale, double textScale);

}  // namespace bmf_new
