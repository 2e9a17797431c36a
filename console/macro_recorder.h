#pragma once
// The macro recorder that the command keys "{" and "}" start and stop, and
// the question a recorded macro asks when it plays.
#include <string_view>

// Starts recording the user's answers into "MACROCOM.MEX" (unit 7).
void Start_Mex_Recording();
// Writes the end records, closes the recording and puts the transcript unit
// back.
void Stop_Mex_Recording();
// Mode 1 asks the question text, 2 writes the question line ("MEX>> " and
// the text), 3 both.
void Write_Mex_Question(int mode);

namespace yv {
// The question text that the question line carries (as if asked).
void setMacroQuestionText(std::string_view text);
}  // namespace yv
