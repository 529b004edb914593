// A JSON value as lines of text, for the log: one line per entry, the nested ones indented.
//
// A key or a value that is a text is written in double quotes; a list counts its entries from 0. A
// `Json` holds its members by value, so a value can never hold itself and every entry is written.
#pragma once

#include <string>

#include "platform/storage/json.h"

// Prints the dump line by line on the console, which is the log.
void tprint(const Json& record);
// The same, and answers the lines joined by "\n".
std::string getTextPrinted(const Json& record);
