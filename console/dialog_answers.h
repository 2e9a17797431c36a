#pragma once
// Dialog answers carried through macro recordings in the point and button
// records of the recording format: each writer records only while recording
// is on; each reader takes the records back from the playing macro.

namespace yv::dialog_answers {
inline constexpr int kPoints = 3;   // three points (x, y, z each)
inline constexpr int kValues = 15;  // seven pairs and one more
inline constexpr int kHeaderMessage = 2600;
inline constexpr int kTagChars = 30;
}  // namespace yv::dialog_answers

// xyz holds x, y, z of three points (9 values); then the button.
void Record_Dialog_Points(const double* xyz, int button);
// end 1 when the macro ended before all records were read (the values read
// so far are kept, the rest left as they were).
void Replay_Dialog_Points(double* xyz, int& button, int& end);
// values holds 15 values.
void Record_Dialog_Values(const double* values);
void Replay_Dialog_Values(double* values, int& end);
// The sub-command marker: message 2600's text as a key line.
void Record_Dialog_Header();
