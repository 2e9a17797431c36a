#pragma once
// The macro player's steps as the shell's replay loops take them: one step
// reads the next command of the playing recording and runs it.

// A step only while a macro plays.
void yvMacroStepIfPlaying();
void yvMacroStep();
// 1 only while a macro both plays and is recorded, else 0.
int yvMacroPlayingAndRecording();
// Ends the playback of the playing macro.
void yvMacroEnd();
