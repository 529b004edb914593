// The alert that lists the game's languages, with the present one marked.
#pragma once

#include <functional>

// The answer comes once the alert has gone. Closing it answers with the present language.
void showLanguageChooser(const std::function<void(int languageId)>& onAnswer);
