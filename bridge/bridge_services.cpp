// Bridge routines of the recording file, the text-file line reader, pictures,
// printing, KIRN program strings and panels.
#include <algorithm>
#include <cstring>

#include "bridge/bridge.h"
#include "bridge/bridge_fields.h"
#include "bridge/panels.h"
#include "base/read_file_lines.h"
#include "base/recording_file.h"
#include "database/program_tables.h"
#include "output/print_device.h"
#include "output/raster_images.h"

namespace {

constexpr int kOptionCellChars = 2048;  // room for an option panel's cell texts
constexpr int kPanelLineMax = 255;      // longest line a panel takes
constexpr long kMostPanelChars = 1L << 16;
constexpr int kTranscriptLineMax = 256;

}  // namespace

void Open_Transcript_File(std::string_view name, int mode, int& status) {
  static yv::BridgeField<257> scratch;
  const int used = scratch.pass(name);
  trsOpen(scratch.c_str(), used, mode, status);
}

void Write_Transcript_Header(int a, int b, int c, std::string_view text) {
  static yv::BridgeField<257> scratch;
  const int used = scratch.pass(text);
  trsWriteHeader(a, b, c, scratch.c_str(), used);
}

void Rewind_Trace_File() { trsRewind(); }
void Close_Trace_File() { trsClose(); }
void Close_And_Delete_Trace_File() { trsCloseDelete(); }

void Read_Trace_File_Line(std::string& line, int& status, int& end) {
  if (line.empty()) line.assign(256, ' ');
  trsReadLine(line, status, end, static_cast<int>(line.size()));
}

void Write_Transcript_Key_Tag(int kind, int flag, int i, int j, int mode, std::string_view tag) {
  static yv::BridgeField<31> scratch;
  const int used = scratch.pass(tag);
  trsWriteKeyTag(kind, flag, i, j, mode, scratch.c_str(), used);
}

void Write_Transcript_Line(std::string_view text, int count) {
  static yv::BridgeField<kTranscriptLineMax + 1> scratch;
  const int n = std::clamp(count, 0, std::min(kTranscriptLineMax, static_cast<int>(text.size())));
  scratch.fill('\0');
  std::memcpy(scratch.data(), text.data(), static_cast<std::size_t>(n));
  trsWriteLine(scratch.c_str(), n);
}

void Open_Text_File(std::string_view name, int& status) {
  static yv::BridgeField<257> scratch;
  scratch.pass(name);
  Open_Read_File(scratch.c_str(), status);
}

void Read_Text_File_Line(std::string& line, int& status, int& end) {
  static yv::BridgeField<512> scratch;
  Read_File_Line(scratch.data(), status, end, scratch.width);
  scratch.backWhole(line);
}

void Show_Image_File(int a, int b, int /*ignored*/, std::string_view name) {
  static yv::BridgeField<257> scratch;
  scratch.pass(name);
  int status = 0;
  imgSaveWindowImage(a, b, scratch.c_str(), status, 3);
}

void Show_Image_File_Fit(int& picture, int a, int b, int /*ignored*/, std::string_view name,
                         int& status) {
  static yv::BridgeField<257> scratch;
  scratch.pass(name);
  status = 0;
  // The status is the service's own, so a picture that cannot be shown is
  // reported to the caller rather than cleared.
  imgShowImageFile(picture, a, b, scratch.c_str(), status);
}

void Save_Window_Image_File(int a, int b, int& status, std::string_view name) {
  static yv::BridgeField<257> scratch;
  scratch.pass(name);
  if (Image_Output_Switch != 0) imgSaveWindowImage(a, b, scratch.c_str(), status, -7);
  if (Image_Once_Switch != 0) {
    status = 0;
    imgSaveWindowImage(a, b, scratch.c_str(), status, -7);
    Image_Once_Switch = 0;
  }
}

void Begin_Print_Job_Bridge(std::string_view document, int flags, int& status) {
  static yv::BridgeField<257> scratch;
  scratch.pass(document);
  print_begin_job(scratch.c_str(), flags, status);
}

void Get_Program_String(std::string& text, int number, int& length) {
  static yv::BridgeField<511> scratch;
  std::string string;
  Read_Program_String(string, number, length);
  if (length <= 0) length = 1;
  string.resize(std::min<std::size_t>(string.size(), static_cast<std::size_t>(scratch.width)));
  if (string.empty() || string.back() != '\0') {
    if (string.size() == static_cast<std::size_t>(scratch.width))
      string.back() = '\0';
    else
      string.push_back('\0');
  }
  scratch.fill(' ');
  std::memcpy(scratch.data(), string.data(), string.size());
  scratch.backWhole(text);
}

void Set_Panel_Cell_Texts(int panel, std::string_view texts) {
  static yv::BridgeField<141> scratch;
  yv::assignPadded(scratch.text(), texts.substr(0, std::min<std::size_t>(texts.size(), 140)));
  scratch.data()[140] = '\0';
  Set_Panel_Cells(panel, scratch.c_str());
}

void Open_Text_Panel_Bridge(int& panel, int charsPerLine, int lines, int x, int y, int save,
                            std::string_view title) {
  static yv::BridgeField<257> scratch;
  scratch.pass(title);
  Open_Text_Panel(panel, charsPerLine, lines, x, y, save, scratch.c_str());
}

void Show_Choice_Panel_Bridge(int& panel, int rows, int columns, int firstCell, int charsPerCell,
                              int x, int y, int& choice, std::string_view title) {
  static yv::BridgeField<257> scratch;
  scratch.pass(title);
  Show_Choice_Panel(panel, rows, columns, firstCell, charsPerCell, x, y, choice, scratch.c_str());
}

void Put_Panel_Line_Bridge(int panel, std::string_view text, int column, int line) {
  static yv::BridgeField<257> scratch;
  const int used = scratch.pass(text);
  Put_Panel_Line(panel, scratch.c_str(), column, line, std::min(used + 1, kPanelLineMax));
}

void Edit_Panel_Field_Bridge(int panel, int column, int line, std::string& answer, int& length,
                             int& mode) {
  static yv::BridgeField<257> scratch;
  scratch.fill(' ');
  scratch.data()[0] = '\0';
  Edit_Panel_Field(panel, column, line, scratch.data(), length, mode, 256);
  scratch.backByCount(answer, length, 256);
}

void Show_Option_Panel_Bridge(int& panel, int rows, int columns, std::string_view cells,
                              int charsPerCell, int x, int y, int& choice, std::string_view title,
                              int hover, int rowMajor, int save, int cellWidth, int cellHeight,
                              int identifier) {
  static yv::BridgeField<73> scratch;
  const auto bounded = [](int v) { return std::clamp(static_cast<long>(v), 0L, kMostPanelChars); };
  const long wanted = bounded(rows) * bounded(columns) * bounded(charsPerCell);
  const std::size_t n =
      std::min<std::size_t>({static_cast<std::size_t>(std::max(wanted, 0L)), cells.size(),
                             static_cast<std::size_t>(kOptionCellChars)});
  // The panel reads all its cells: those past the copied characters are
  // blank (the panel refuses grids too large for any buffer).
  std::string buffer(static_cast<std::size_t>(std::clamp(wanted, 0L, kMostPanelChars)), ' ');
  std::memcpy(buffer.data(), cells.data(), std::min(n, buffer.size()));
  scratch.pass(title);
  Show_Option_Panel(panel, rows, columns, buffer.data(), charsPerCell, x, y, choice,
                    scratch.c_str(), hover, rowMajor != 0 ? 1 : 0, save != 0 ? 1 : 0, cellWidth,
                    cellHeight, identifier);
}
