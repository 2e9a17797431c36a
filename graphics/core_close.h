#pragma once
// The recording transcript (the drawing-area size a recording was made in,
// so that a replay sets up the same area) and the close-down of the drawing
// core.
#include <string>

inline constexpr int kTranscriptNameWidth = 256;

// The transcript's name (256 characters, blank-padded).
extern std::string Transcript_Name;

// Stores the transcript name.
void Set_Transcript_Name(const std::string& name);
// Completes the transcript name (YVTRSF, else the work directory), opens the
// transcript and writes its header while recording or reads it while
// replaying. Header modes: 2, 3, 4 with the given text and codes 0, -1, -2;
// below 0 the drawing store last written with code -mode; any other mode the
// size line alone. text: 256 characters.
void Resolve_Transfer_Path(int mode, const std::string& text);
// Closes the drawing core: the macro recording and the transcript, the
// store locks, the work units, the KIRN programs, the entity stores and the
// integer stacks.
void Close_Down_Core();
