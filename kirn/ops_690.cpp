// Opcodes 690-699: rounding, attributes read and written as numbers, the
// PDF merge of a list of files, texts joined, the trace window and where
// the program's output line goes.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "base/tracing.h"
#include "console/conversions.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_files.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "output/pdf_print.h"

using namespace yv::kirn;

namespace {

constexpr std::size_t kNumberChars = 20;
constexpr std::size_t kPdfNameChars = 259;
// The merge list holds 100 names; one more lets the print layer say that
// the rest were left out, without a message for each of them.
constexpr int kMergeNamesTried = 101;

// 690: halves away from zero.
void roundHalfAway() {
  const double x = getReal(Kirn_Machine.sp);
  putReal(Kirn_Machine.sp, x >= 0.0 ? std::floor(x + 0.5) : -std::floor(0.5 - x));
}

// 691, 693: the number as text becomes attribute k of entity e; the number
// stays on the stack.
void putAttributeText(std::string text, int length) {
  int entity = popInt();
  int code = popInt();
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  int status = 0;
  Kirn_Put_Attribute(entity, code, text, status);
}
void putIntAttribute() {
  std::string text;
  int length = 0;
  Int_To_Text(getInt(Kirn_Machine.sp - 2), text, length);
  putAttributeText(text, length);
}
void putRealAttribute() {
  std::string text;
  int length = 0;
  Real_To_Text(getReal(Kirn_Machine.sp - 2), text, length);
  putAttributeText(text, length);
}

// 692, 694: the first 20 characters of attribute k (below 1 taken as 1) of
// entity e; what is no number reads as 0, without a message.
std::string attributeNumberText() {
  int code = std::max(popInt(), 1);
  int entity = popInt();
  std::string text;
  int length = 0;
  Kirn_Get_Attribute(entity, code, text, length);
  text.resize(static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size()))));
  return std::string(yv::trimmedRight(text.substr(0, kNumberChars)));
}
void getIntAttribute() {
  const int address = popInt();
  int value = 0, status = -1;
  Text_To_Int(attributeNumberText(), value, status);
  putInt(address, status == 0 ? value : 0);
}
void getRealAttribute() {
  const int address = popInt();
  double value = 0.0;
  int status = -1;
  Text_To_Real(attributeNumberText(), value, status);
  putReal(address, status == 0 ? value : 0.0);
}

// 695: the list emptied, then the names of strings s of a .. s of a+n-1,
// merged into o; the status replaces o.
void mergeList() {
  const int count = popInt();
  const int first = popInt();
  add_merge_input("");
  for (int i = 0; i < std::min(count, kMergeNamesTried); ++i) {
    const std::string name = poolText(getInt(first + i)).substr(0, kPdfNameChars);
    if (!name.empty()) add_merge_input(name);
  }
  const std::string out = poolText(getInt(Kirn_Machine.sp)).substr(0, kPdfNameChars);
  int status = 0;
  merge_to_pdf(out, "", "", status);
  putInt(Kirn_Machine.sp, status);
}

// 696: a then b, cut at the longest text; the third value is not used.
void join() {
  popInt();
  const std::string b = poolText(popInt());
  const std::string a = poolText(getInt(Kirn_Machine.sp));
  putInt(Kirn_Machine.sp, newPoolString(joinedText(a, b)));
}

void traceWindow() {
  startTraceViewer(std::string(yv::trimmedRight(Kirn_Loader.workName)).c_str());
}

}  // namespace

void Kirn_Ops_690() {
  switch (Kirn_Machine.opcode) {
    case 690: roundHalfAway(); break;
    case 691: putIntAttribute(); break;
    case 692: getIntAttribute(); break;
    case 693: putRealAttribute(); break;
    case 694: getRealAttribute(); break;
    case 695: mergeList(); break;
    case 696: join(); break;
    case 697: traceWindow(); break;
    case 698: Kirn_Files.outputMode = getInt(Kirn_Machine.sp); break;
    default: break;
  }
}
