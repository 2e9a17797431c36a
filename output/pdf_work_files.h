#pragma once
// The work files of print to PDF, in the work folder: the PostScript of
// each document of a sequence ("tempps<n>.ps"), the temporary PDF of a page
// printed through a PDF ("temppdf0.pdf"), the PDF so far set aside before
// pages are appended ("temppdf1.pdf") and the pages to append
// ("temppdf2.pdf"). Names given by the user or a compiled program are in the
// engine's form (blank-padded, drive letters, backslashes) until
// hostPath turns them into the file's Linux path.
#include <string>

namespace yv::pdf {

inline constexpr const char* kViaPdfFile = "temppdf0.pdf";
inline constexpr const char* kSoFarFile = "temppdf1.pdf";
inline constexpr const char* kAppendFile = "temppdf2.pdf";

// The Linux path of a file of the work folder.
std::string workFile(const std::string& name);
// The PostScript work file of document n of the sequence.
std::string postscriptWorkFile(int n);
// The Linux path of a name in the engine's form.
std::string hostPath(const std::string& name);

bool exists(const std::string& path);
// Copies a whole file over another; false when it could not be read or
// written.
bool copy(const std::string& from, const std::string& to);
void remove(const std::string& path);

}  // namespace yv::pdf
