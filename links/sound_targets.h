#pragma once
// Sound targets of links and presentations: "path##options.WAV", where the
// options pick how the sound plays, and "$$CURDIR$$" names the current
// drawing's folder.
#include <string>

namespace yv::sound_target {
inline constexpr int kNotASound = 0, kOnce = 1, kLoop = 2, kNoStop = 3, kBackground = 4;
}  // namespace yv::sound_target

// Takes the options out of a name (256 characters, upper case) that ends in
// ".WAV": the play mode (kOnce without options; the last present of LOOP,
// NOSTOP, BG wins) and the repeat period in tenths of a second (the number
// between the first "[" and the first "]", else 0); the name becomes the
// path followed by ".WAV". Another name stays and gives kNotASound.
void Parse_Sound_Options(std::string& name, int& mode, int& period);
// Puts the current drawing's folder in place of "$$CURDIR$$"; a rest that
// begins "..\" climbs from that folder. Then the start-up drive goes before
// a name without one, under NOWRITEPROFILE (Add_Startup_Drive).
void Expand_Curdir_Placeholder(std::string& name);
