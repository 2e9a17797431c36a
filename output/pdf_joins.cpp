// Joining PDF (or PostScript) files into one PDF, two named files or the
// files of the join list.
#include <algorithm>
#include <cstdio>

#include "base/box_styles.h"
#include "base/host_path.h"
#include "base/safe_replace.h"
#include "base/system_hooks.h"
#include "output/pdf_converter.h"
#include "output/pdf_print.h"
#include "output/pdf_work_files.h"
#include "output/print_job_state.h"

namespace {

using namespace yv::pdf;

constexpr std::size_t kMaxJoinNames = 100;
constexpr std::size_t kMaxJoinName = 511;
constexpr std::size_t kMaxMergeName = 259;

enum Merge_Status {
  kJoined = 0,
  kOutNotWritable = 1,
  kFirstMissing = 2,
  kSecondMissing = 3,
  kNoConverter = 4,
  kConverterFailed = 5,
  kListedMissing = 6
};

// Whether the file can be written, tried without emptying it; a file made
// by the trial is removed again.
bool writable(const std::string& path) {
  const bool existed = exists(path);
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (f == nullptr) return false;
  std::fclose(f);
  if (!existed) remove(path);
  return true;
}

std::string paddedName(const char* name, int length, std::size_t limit) {
  if (name == nullptr || length <= 0) return {};
  const std::string_view used = yv::usedFileName(std::string_view(name, length));
  return std::string(used.substr(0, std::min(used.size(), limit)));
}

int mergeStatus(const std::string& out, const std::string& in1, const std::string& in2) {
  if (!writable(out)) return kOutNotWritable;
  const bool pair = !in1.empty() || !in2.empty();
  if (pair && (in1.empty() || !exists(in1))) return kFirstMissing;
  if (pair && (in2.empty() || !exists(in2))) return kSecondMissing;
  std::string program;
  if (find_ghostscript(program) == 0) return kNoConverter;
  if (!pair)
    for (const std::string& name : Print_Job_State.joinList)
      if (!exists(hostPath(name))) return kListedMissing;
  return kJoined;
}

}  // namespace

void merge_to_pdf(const std::string& outName, const std::string& in1Name,
                  const std::string& in2Name, int& status) {
  const std::string out = hostPath(outName);
  const std::string in1 = hostPath(in1Name), in2 = hostPath(in2Name);
  status = mergeStatus(out, in1, in2);
  if (status != kJoined) return;
  // The join is written beside the output and replaces it only when it is
  // complete: a failed join leaves the file as it was, and an output that
  // is also an input is read whole before it is replaced.
  const std::string temp = yv::makeSiblingTemp(out);
  if (temp.empty()) {
    status = kOutNotWritable;
    return;
  }
  if (runConverter(kJoinOptions, temp, in1, in2) != 0) {
    yv::discardTemp(temp);
    status = kConverterFailed;
    return;
  }
  if (yv::commitReplace(temp, out) != 0) status = kOutNotWritable;
}

void merge_to_pdf_f(const char* out, const char* in1, const char* in2, int length, int& status) {
  merge_to_pdf(paddedName(out, length, kMaxMergeName), paddedName(in1, length, kMaxMergeName),
               paddedName(in2, length, kMaxMergeName), status);
}

void add_merge_input(const std::string& name) {
  std::vector<std::string>& list = Print_Job_State.joinList;
  if (name.empty()) {
    list.clear();
    return;
  }
  if (list.size() >= kMaxJoinNames) {
    // Dropped without a word, the join would quietly miss a file.
    yv::above::showBox("The join list already holds 100 names: \"" + name + "\" was not added.",
                       "Join PDF Files", yv::box::Ok);
    return;
  }
  list.push_back(name);
}

void add_merge_input_f(const char* name, int length) {
  add_merge_input(paddedName(name, length, kMaxJoinName));
}
