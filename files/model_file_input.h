#pragma once
// Reading the lines of a model exchange file on a unit: header lines of
// integers, data lines of numbers.
#include <string>

namespace yv::model_file {

enum class Read_Result { Done, End, Failed };

// The header: code, size, count (and for a face the pen as a fourth
// integer). End at the end of the file; Failed for a line that is no header.
struct Header {
  int code = 0, size = 0, count = 0, pen = 0;
  bool hasPen = false;
};
Read_Result readHeader(int unit, Header& h);
// One data line with at least `wanted` numbers (1 to 3) into values.
Read_Result readNumbers(int unit, int wanted, double* values);
// One data line read and passed over.
Read_Result skipLine(int unit);
// A whole number of a value line (an index or a pen).
bool wholeNumber(double v, int& n);
// Message 101 with the code of the record that did not read.
void sayReadError(int code);

}  // namespace yv::model_file
