// The bright band across the top of the menus, the clouds that drift in it and the falling
// sparkles.
#pragma once

namespace objectiveClass {

void create();

// With `relayout`, clouds that already drift are laid out anew.
void showClouds(bool relayout = false);
void hideClouds();

void slideinFullClouds();
void slideinHalfClouds();
void cloudsToFront();

}  // namespace objectiveClass
