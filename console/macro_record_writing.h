#pragma once
// Writing answer records to the recordings: the transcript (through the
// recording file) and, while a macro is recorded, the macro file on unit 7.
#include <functional>
#include <string>
#include <string_view>

namespace yv::mex {
// One answer: counted, written to the transcript by toTranscript (its line
// is transcriptForm) and, while the macro file is written, macroForm to unit
// 7; a pending question replaces the macro file's record by "?" and the
// question line when questionAllowed.
void writeAnswerRecord(const std::function<void()>& toTranscript, const std::string& transcriptForm,
                       const std::string& macroForm, bool questionAllowed);
// A line of the macro file exactly as given (blanks kept).
void writeMacroFileLine(std::string_view line);
}  // namespace yv::mex
