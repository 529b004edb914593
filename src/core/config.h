// What the game runs on and which edition it is, decided once, before anything else.
#pragma once

#include <string>

#include "core/deployment.h"
#include "state/records.h"

// Every per-frame speed is scaled by this, because a run moves in half-frames.
inline constexpr double gfxTimescale = 0.5;

extern bool isSimulator;
extern bool isIos;
extern bool isAndroid;
extern bool isPaidVersion;
extern bool isFreeVersion;
extern bool isDebug;
extern bool isTablet;
extern bool isDisplayTall;
extern bool isOtherAudioPlaying;  // The one value here that changes: refreshed on every resume.
extern GfxDetails default_gfxDetails;
extern double systemFontSize;
extern std::string appName;
extern std::string appVersion;
extern std::string UDIDvalue;  // Keys the save files. Never shown or logged.
extern EditionRecord systemValues;

// Sets all of the above, and the content area.
void configure();
