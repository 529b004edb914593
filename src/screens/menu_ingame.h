// The pause menu, and the rebuilding of a run that was saved half-way.
#pragma once

namespace menu_ingame {

void create();

void event_pause();
void event_resume();

// Rebuilds the saved run and leaves it paused behind the big resume button.
void restoreSave();
void showResumeButton();
bool isResumeState();
void event_resumeGameAfterSave();

}  // namespace menu_ingame
