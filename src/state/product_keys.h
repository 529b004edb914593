// The catalogue rows that the code knows by name.
#pragma once

namespace productKey {

// Spells out the full catalogue keys, each beginning with this prefix. The constants repeat the
// prefix instead of being built from it, so a change here must be made in every one of them.
inline constexpr char PREFIX[] = "com.tessovar.ort.";

inline constexpr char MAGNET[] = "com.tessovar.ort.magnet";
inline constexpr char SAVING[] = "com.tessovar.ort.saving";
inline constexpr char SKIP_OBJECTIVE[] = "com.tessovar.ort.skip_objective";
inline constexpr char REBORN[] = "com.tessovar.ort.reborn";

// `upgradeDefaults` ties each of these to the parameter it raises. The endings follow no single
// pattern, so a key can't be derived from its constant's name.
inline constexpr char MAGNET_STRENGTH_UPGRADE[] = "com.tessovar.ort.magnetStrengthUpgrade";
inline constexpr char MAGNET_TIME_UPGRADE[] = "com.tessovar.ort.magnetTimeUpgrade";
inline constexpr char MAGNET_PERCENTAGE_UPGRADE[] = "com.tessovar.ort.magnetPercentageUpgrade";
inline constexpr char SAVING_PERCENTAGE_UPGRADE[] = "com.tessovar.ort.savingPercentageUpgrade";
inline constexpr char COMET_TIME_UPGRADE[] = "com.tessovar.ort.cometAddMoreTime";
inline constexpr char COMET_PERCENTAGE_UPGRADE[] = "com.tessovar.ort.cometPercentage";

// A new `GameValues` starts with this costume and the head below.
inline constexpr char DEFAULT_COSTUME[] = "com.tessovar.ort.jumper";
inline constexpr char DEFAULT_HEAD[] = "com.tessovar.ort.boy1";
inline constexpr char GIRL_HEAD[] = "com.tessovar.ort.girl1";

inline constexpr char FACEBOOK_LIKE[] = "com.tessovar.ort.facebook";
inline constexpr char TWITTER_FOLLOW[] = "com.tessovar.ort.twitter";
inline constexpr char FACEBOOK_RESULT[] = "com.tessovar.ort.facebookResult";
inline constexpr char TWITTER_RESULT[] = "com.tessovar.ort.twitterResult";

}  // namespace productKey
