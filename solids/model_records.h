#pragma once
// The record layer the model writers share: one record of integers or
// doubles on a unit (unformatted, framed), and the same record as its line
// of the text model (the fixed edit descriptors of the viewer's Y3D reader).
#include <string>
#include <string_view>

namespace yv::model {
// One record on `unit`; a failed write shows its message once and sets
// Model_Writer_State.failed. Nothing is written once it is set.
void putInts(int unit, const int* values, int count);
void putDoubles(int unit, const double* values, int count);
// One line of the text model: integers (count 1, 2, 3 or 6) or reals (count
// 3 or 5, g20.9 each) behind the blank label, or a text trimmed of trailing
// blanks and cut to 64 characters. Lines on the text model's unit end in
// carriage return and line feed, lines on any other unit (the trace copy of
// the pass) in line feed.
void textInts(int unit, const int* values, int count);
void textDoubles(int unit, const double* values, int count);
void textLine(int unit, std::string_view text);
// The writable-files folder and `name`, a backslash between them.
std::string writableName(std::string_view name);
// Marks the run failed and shows message 4761 with the file's name, once.
void noteWriteFailure(int unit);
void noteFailure(const std::string& name);
}  // namespace yv::model
