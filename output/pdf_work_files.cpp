/*
 * Builds the host paths of the print to PDF work files and puts an existence test before copying
 * or removing.
 */
#include "output/pdf_work_files.h"

#include "base/directories.h"
#include "base/file_names.h"
#include "base/host_path.h"
#include "base/safe_replace.h"

namespace yv::pdf {

std::string workFile(const std::string& name) {
  std::string folder = yv::writableDir();
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  // Trailing separators are gone by now, so one backslash joins the parts: "C:\tmp\" and
  // "temppdf0.pdf" make "C:\tmp\temppdf0.pdf" before the conversion.
  return yv::hostFileName(folder + "\\" + name);
}

std::string postscriptWorkFile(int n) { return workFile("tempps" + std::to_string(n) + ".ps"); }

std::string hostPath(const std::string& name) { return yv::hostFileName(name); }

bool exists(const std::string& path) { return fileExists(path.c_str()); }

bool copy(const std::string& from, const std::string& to) {
  return exists(from) && yv::copyFileContent(from, to) == 0;
}

void remove(const std::string& path) {
  if (exists(path)) removeFile(path);
}

}  // namespace yv::pdf
