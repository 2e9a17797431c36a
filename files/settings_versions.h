#pragma once
// What the settings block of an older drawing chain means today: the
// fields that changed place or came later, by the version that brought them.
struct Drawing_Settings_Common;
struct Drawing_Counts_Common;

namespace yv::settings {
// Chains before 600 were plane drawings: their limits window is the plane
// window of words 47-54 (x min, x max, y min, y max) and has no z pair.
inline constexpr int kSpaceLimitsFrom = 600;
inline constexpr int kPlaneWindowWord = 47;
// From 701 the model window (words 47-64) and its on flag (word 65) are the
// drawing's; older chains kept other things there.
inline constexpr int kModelWindowFrom = 701;
inline constexpr int kModelWindowWords = 47, kModelWindowWordCount = 18, kModelWindowFlagWord = 65;
// From 722 the chain keeps its display factor; older drawings were drawn
// with a factor of 1.
inline constexpr int kDisplayFactorFrom = 722;
}  // namespace yv::settings

namespace yv {
// Brings the settings block just read (loaded.version set) to today's
// meaning; own is the drawing being read into, whose model window an older
// chain leaves as it is.
void settingsToThisVersion(Drawing_Settings_Common& loaded, const Drawing_Counts_Common& own);
}  // namespace yv
