#pragma once
// The converter's two option texts and one run of it found on PATH.
#include <string>
#include <vector>

namespace yv::pdf {

// One PostScript work file into PDF, each page turned as its text reads.
inline constexpr const char* kConvertOptions =
    "-dAutoRotatePages=/All -dBATCH -dNOPAUSE -sDEVICE#pdfwrite";
// PDF (or PostScript) files joined, pages left as they are.
inline constexpr const char* kJoinOptions =
    "-dAutoRotatePages=/None -dBATCH -dNOPAUSE -sDEVICE#pdfwrite";

// The converter on PATH run with the options on out from in1 and in2 (the
// join list when both are empty): run_ghostscript's status.
int runConverter(const char* options, const std::string& out, const std::string& in1,
                 const std::string& in2);

// The converter's arguments after the program: the options a word each,
// the output file (written "-sOutputFile=<name>", its "%" doubled, which
// the converter would read as a page number) and the input files (a name that starts with "-" gets "./" so
// that it is not read as an option).
std::vector<std::string> converterArguments(const std::string& options, const std::string& out,
                                            const std::vector<std::string>& inputs);

}  // namespace yv::pdf
