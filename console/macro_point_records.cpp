// Point answers in recordings: the writers and the readers of the point
// records of macro files and transcripts.
//
// A record is kind (column 1), flag (column 2), two or three reals of 18
// columns each and the output area code (3 columns). The macro file writes
// the reals with 9 (2D) or 7 (3D) significant digits, the transcript with 7
// decimals; both are read back with one set of field rules.
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "console/conversions.h"
#include "base/recording_file.h"
#include "bridge/bridge.h"
#include "console/macro_record_writing.h"
#include "console/macro_sources.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/value_entry.h"

namespace {

constexpr int kLineField = 512;
constexpr std::size_t kRealField = 18;
constexpr int kAreaField = 3;
constexpr int kKindAlone = 4;  // written without values
constexpr int kMacroDigits2D = 9, kMacroDigits3D = 7, kTranscriptDecimals = 7;
constexpr int kUnreadableMessage = 91;
constexpr std::size_t kExpressionFrom = 2, kExpressionChars = 254;

// A value too large for the transcript's fixed form is written in the macro
// file's form: the reader takes either, and the record keeps its columns.
bool fitsFixed(double value) {
  return yv::formatF(value, kRealField, kTranscriptDecimals).find('*') == std::string::npos;
}

std::string realField(double value, bool toMacroFile, int digits) {
  if (!toMacroFile && fitsFixed(value)) return yv::formatF(value, kRealField, kTranscriptDecimals);
  return yv::formatG(value, kRealField, digits);
}

std::string pointRecord(const double* values, int count, int kind, int flag, int area,
                        bool toMacroFile, int digits) {
  std::string record = yv::formatI(kind, 1);
  if (kind == kKindAlone) return record;
  record += yv::formatI(flag, 1);
  for (int i = 0; i < count; ++i) record += realField(values[i], toMacroFile, digits);
  return record + yv::formatI(area, kAreaField);
}

void writePointRecord(const double* values, int count, int kind, int flag, int digits) {
  if (!yv::macroRecordingOn()) return;
  const int area = Get_Output_Area();
  const int f = flag != 0 ? 1 : 0;
  const std::string transcriptForm = pointRecord(values, count, kind, f, area, false, digits);
  const auto toTranscript = [&] {
    bool fixed = true;
    for (int i = 0; i < count; ++i) fixed = fixed && fitsFixed(values[i]);
    if (kind == kKindAlone) {
      trsWriteKind(kind);
    } else if (!fixed) {
      Write_Transcript_Line(transcriptForm, static_cast<int>(transcriptForm.size()));
    } else if (count == 2) {
      trsWritePoint(kind, f, values[0], values[1], area);
    } else {
      trsWritePoint3(kind, f, values[0], values[1], values[2], area);
    }
  };
  yv::mex::writeAnswerRecord(toTranscript, transcriptForm,
                             pointRecord(values, count, kind, f, area, true, digits), true);
}

std::string_view columns(std::string_view line, std::size_t from, std::size_t width) {
  if (from >= line.size()) return {};
  return line.substr(from, width);
}

// Reads kind, flag, count reals and the area code; missing columns are
// blank and read as 0.
bool parsePointRecord(std::string_view line, int& kind, int& flag, double* values, int count,
                      int& area) {
  if (!yv::readInteger(columns(line, 0, 1), kind) || !yv::readInteger(columns(line, 1, 1), flag))
    return false;
  for (int i = 0; i < count; ++i)
    if (!yv::readReal(columns(line, 2 + kRealField * static_cast<std::size_t>(i), kRealField),
                      values[i]))
      return false;
  const std::size_t areaAt = 2 + kRealField * static_cast<std::size_t>(count);
  return yv::readInteger(columns(line, areaAt, kAreaField), area);
}

// A "&&" line: the value of the expression after the two marks.
bool expressionAnswer(std::string_view line, double& value) {
  Close_Message_Window();
  Push_Macro_State();
  const std::string_view text = columns(line, kExpressionFrom, kExpressionChars);
  int status = 0;
  Evaluate_Value_Text(text, Len_Trim(text), value, status);
  Pop_Macro_State();
  return status == 0;
}

// The recorder's end record ("00  99  99  1MEXEND"): a macro stopped while
// a command still asked for a point ends there, as the key reader ends it.
bool isMacroEndRecord(std::string_view line) {
  constexpr int kEndCode = 99, kEndValue = 99;
  int code = 0, value = 0;
  return yv::readInteger(columns(line, 2, 4), code) &&
         yv::readInteger(columns(line, 6, 4), value) && code == kEndCode && value == kEndValue;
}

enum class PointRead { kRead, kQuestion, kEnded };

// One point answer of the playing source; count is 2 or 3, and only the
// two-dimensional answer knows the expression form.
PointRead readPointAnswer(int& kind, int& flag, double* values, int count) {
  std::string line(kLineField, ' ');
  int end = 0, error = 0;
  Read_Mex_Line(line, end, error);
  if (end != 0) {
    End_Mex_Playback();
    return PointRead::kEnded;
  }
  const std::string used(yv::trimmedRight(line));
  if (error == 0) {
    if (used == "?") {
      std::string question(kLineField, ' ');
      if (!yv::mex::readQuestionLine(question)) {
        End_Mex_Playback();
        return PointRead::kEnded;
      }
      kind = yv::kMacroQuestionKind;
      flag = 0;
      return PointRead::kQuestion;
    }
    if (isMacroEndRecord(used)) {
      End_Macro_Run();
      return PointRead::kEnded;
    }
    double value = 0.0;
    if (count == 2 && used.rfind("&&", 0) == 0) {
      if (expressionAnswer(used, value)) {
        kind = 1;
        flag = 0;
        values[0] = value;
        values[1] = 0.0;
        return PointRead::kRead;
      }
    } else {
      int k = 0, f = 0, area = 0;
      double read[3] = {0.0, 0.0, 0.0};
      if (parsePointRecord(used, k, f, read, count, area)) {
        Select_Output_Area(area);
        kind = k;
        flag = f != 0 ? 1 : 0;
        for (int i = 0; i < count; ++i) values[i] = read[i];
        return PointRead::kRead;
      }
    }
  }
  // A line that does not read: reported, taken out of the recording, and
  // the playback ends.
  Prompt_Message(kUnreadableMessage);
  Put_Message_Line(used, static_cast<int>(used.size()));
  Mex_Step_Back(1);
  End_Mex_Playback();
  return PointRead::kEnded;
}

}  // namespace

void Write_Mex_Point(double x, double y, int kind, int flag) {
  const double values[2] = {x, y};
  writePointRecord(values, 2, kind, flag, kMacroDigits2D);
}

void Write_Mex_Point3(double x, double y, double z, int kind, int flag) {
  const double values[3] = {x, y, z};
  writePointRecord(values, 3, kind, flag, kMacroDigits3D);
}

void Read_Mex_Point(int& kind, int& flag, double& x, double& y, int& end) {
  double v[2] = {x, y};
  end = readPointAnswer(kind, flag, v, 2) == PointRead::kEnded ? 1 : 0;
  x = v[0];
  y = v[1];
}

void Read_Mex_Point3(int& kind, int& flag, double& x, double& y, double& z, int& end) {
  double v[3] = {x, y, z};
  end = readPointAnswer(kind, flag, v, 3) == PointRead::kEnded ? 1 : 0;
  x = v[0];
  y = v[1];
  z = v[2];
}
