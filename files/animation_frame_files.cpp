// The frame files of an animation run in the work folder's ANIRFS folder.
#include <cctype>
#include <cstdio>
#include <string>

#include "base/directories.h"
#include "base/file_listing.h"
#include "base/host_path.h"
#include "base/safe_replace.h"
#include "files/animation_run.h"
#include "solids/model_output_3d.h"

namespace yv::animation {

namespace {
constexpr const char* kFolder = "ANIRFS";
constexpr const char* kBase = "ANIRS";
constexpr const char* kSha = ".SHA";

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The file of the folder whose name is the given one in any case.
std::string foundInAnyCase(const std::string& folder, const std::string& name) {
  FileList list;
  fileListInit(list, hostFileName(folder), "*", 0);
  for (const FileList::Entry& e : list.entries)
    if (upper(e.name) == upper(name)) return hostFileName(folder) + "/" + e.name;
  return "";
}
}  // namespace

std::string openFrameBase(Frame_Output output) {
  const std::string folder = workDir() + kFolder;
  int status = 0;
  makeDirectory(folder.c_str(), status);
  const std::string base = folder + "\\" + kBase;
  // The .SHA file opens the run (and takes frame 1's picture).
  std::FILE* sha =
      std::fopen(hostFileName(base + kSha).c_str(), output == Frame_Output::Pictures ? "ab" : "wb");
  if (sha == nullptr) return "";
  std::fclose(sha);
  return base;
}

std::string frameFileName(const std::string& base, int frame, Frame_Output output) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", frame);
  return base + digits + (output == Frame_Output::Models ? ".Y3B" : ".TIF");
}

bool copyFrameModel(const std::string& frameFile) {
  const std::string name = modelOutputFileName(kBinaryModelFile);
  std::string model = foundInAnyCase(writableDir(), name);
  if (model.empty()) model = foundInAnyCase(workDir(), name);
  if (model.empty()) return false;
  return copyFileContent(model, hostFileName(frameFile)) == 0;
}

}  // namespace yv::animation
