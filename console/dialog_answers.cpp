/*
 * Dialog answers are packed into the point and button records of a macro and unpacked again by
 * matching readers. The records carry no names, so writer and reader must agree on their number
 * and order. The writers do nothing unless recording is on, while the readers do not check whether
 * a macro is playing.
 */
#include "console/dialog_answers.h"

#include <string>

#include "console/macro_state.h"
#include "console/messages.h"

namespace {
using namespace yv::dialog_answers;
// Records of dialog answers carry kind 0 and flag 0.
constexpr int kKind = 0, kFlag = 0;
}  // namespace

void Record_Dialog_Points(const double* xyz, int button) {
  if (!yv::macroRecordingOn()) return;
  for (int i = 0; i < kPoints; ++i)
    Write_Mex_Point3(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2], kKind, kFlag);
  Write_Mex_Button(button, 0, kKind, kFlag);
}

void Replay_Dialog_Points(double* xyz, int& button, int& end) {
  end = 0;
  for (int i = 0; i < kPoints; ++i) {
    int kind = 0, flag = 0;
    Read_Mex_Point3(kind, flag, xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2], end);
    if (end != 0) return;
  }
  // The button comes back as the key's code; the value, written as 0, is dropped.
  int value = 0, kind = 0, flag = 0;
  Read_Mex_Key(button, value, kind, flag, end);
}

void Record_Dialog_Values(const double* values) {
  if (!yv::macroRecordingOn()) return;
  // The pairs cover indexes 0 to 13; index 14 has no partner and goes out below with 0.0 as its y.
  for (int i = 0; i + 1 < kValues; i += 2) Write_Mex_Point(values[i], values[i + 1], kKind, kFlag);
  Write_Mex_Point(values[kValues - 1], 0.0, kKind, kFlag);
}

void Replay_Dialog_Values(double* values, int& end) {
  end = 0;
  for (int i = 0; i < kValues; i += 2) {
    int kind = 0, flag = 0;
    // Reading into copies keeps a pair unchanged if the macro ends at its record. For the last
    // record y is only a filler and is not stored.
    double x = values[i], y = i + 1 < kValues ? values[i + 1] : 0.0;
    Read_Mex_Point(kind, flag, x, y, end);
    if (end != 0) return;
    values[i] = x;
    if (i + 1 < kValues) values[i + 1] = y;
  }
}

void Record_Dialog_Header() {
  if (!yv::macroRecordingOn()) return;
  const std::string marker = yv::messageText(kHeaderMessage);
  Write_Mex_Key(0, 0, kKind, kFlag, marker, kTagChars);
}
