#include "graphics/core_close.h"

#include <cstdio>
#include <string_view>

#include "base/engine_reset.h"
#include "bridge/bridge.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/units.h"
#include "console/drawing_settings.h"
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/held_drawings.h"
#include "database/int_stacks.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "graphics/world_coordinates.h"
#include "kirn/program_slots.h"

YV_ENGINE_RECORD(std::string, Transcript_Name, std::string(kTranscriptNameWidth, ' '));

namespace {

constexpr int kTranscriptFolderWidth = 32;
constexpr int kOpenFailedMessage = 99;
constexpr int kWriteMode = 0, kReadMode = 1;
// Work units closed with their files at close-down.
constexpr int kScratchUnit = 42, kWorkUnitA = 5, kWorkUnitB = 8, kWorkUnitC = 16;

// Whether the transcript now open was made by this run (recording) rather
// than read (replay): only a transcript of our own may be deleted.
bool g_transcriptWritten = false;
bool g_transcriptOpen = false;

void reportOpenFailure() {
  const std::string_view name = yv::trimmedRight(Transcript_Name);
  Prompt_Message_Text(kOpenFailedMessage, name, static_cast<int>(name.size()));
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// YVTRSF in front of the name, with a separator between them; else the work
// directory. A name that already begins with the folder keeps it once.
void completeName() {
  std::string folder(kTranscriptFolderWidth, ' ');
  Get_Env("YVTRSF", folder);
  std::string prefix(yv::trimmedRight(folder));
  if (prefix.empty()) {
    Prefix_Directory(Transcript_Name, 0);
    return;
  }
  const std::string name(yv::trimmedRight(Transcript_Name));
  if (name.compare(0, prefix.size(), prefix) == 0) return;
  if (!isSeparator(prefix.back())) prefix += '\\';
  yv::assignPadded(Transcript_Name, (prefix + name).substr(0, kTranscriptNameWidth));
}

// Width and height of the header line " **wwwwhhhh" (format (3x,2i4)).
bool readHeader(int& width, int& height) {
  std::string line(kTranscriptNameWidth, ' ');
  int status = 0, end = 0;
  Read_Trace_File_Line(line, status, end);
  if (status != 0 || end != 0 || line.size() < 11) return false;
  int values[2] = {};
  for (int k = 0; k < 2; ++k) {
    const std::string field = line.substr(3 + 4 * static_cast<std::size_t>(k), 4);
    const auto first = field.find_first_not_of(' ');
    if (first == std::string::npos) {
      values[k] = 0;  // a blank integer field reads as 0
      continue;
    }
    std::size_t used = 0;
    try {
      values[k] = std::stoi(field.substr(first), &used);
    } catch (...) { return false; }
    if (field.find_first_not_of(' ', first + used) != std::string::npos) return false;
  }
  width = values[0];
  height = values[1];
  return true;
}

void freeEntityStores() {
  Store_Handle* handles[] = {&Stores.circles,   &Stores.curves,     &Stores.planes,
                             &Stores.symbols,   &Stores.dimensions, &Stores.linePoints,
                             &Stores.lineAttrs, &Stores.groups,     &Stores.groupNames};
  for (Store_Handle* h : handles) Free_Store(*h);
  for (Store_Handle& h : Stores.chainBands) Free_Store(h);
  for (Store_Handle& h : Stores.ngaBands) Free_Store(h);
  for (Store_Handle& h : Stores.workArrays) Free_Store(h);
  Free_Store(Layer_Table.store);
  Free_Store(Layer_Table.predefined);
  Free_Point_Store();
}

}  // namespace

void Set_Transcript_Name(const std::string& name) { yv::assignPadded(Transcript_Name, name); }

void Resolve_Transfer_Path(int mode, const std::string& text) {
  completeName();
  const bool recording = yv::macroWord(yv::kMacroRecording) != 0;
  int status = 0;
  Open_Transcript_File(Transcript_Name, recording ? kWriteMode : kReadMode, status);
  if (status != 0) {
    g_transcriptOpen = false;
    reportOpenFailure();
    return;
  }
  g_transcriptOpen = true;
  g_transcriptWritten = recording;
  if (!recording) {
    int width = 0, height = 0;
    if (!readHeader(width, height)) {
      reportOpenFailure();
      return;
    }
    Drawing_Area_Geometry.width = width;
    Drawing_Area_Geometry.height = height;
    return;
  }
  Rewind_Trace_File();
  int height = Drawing_Area_Geometry.height;
  int code = 0;
  std::string label;
  if (mode >= 2 && mode <= 4) {
    height = -height;
    code = 2 - mode;
    label = std::string(yv::trimmedRight(text));
  } else if (mode < 0) {
    height = -height;
    code = -mode;
    std::string written(kTranscriptNameWidth, ' ');
    Last_Store_Name(1, written);
    label = std::string(yv::trimmedRight(written));
  }
  Write_Transcript_Header(Drawing_Area_Geometry.width, height, code,
                          yv::fixedField(label, kTranscriptNameWidth));
}

void Close_Down_Core() {
  // A macro still being recorded is ended and kept: the recorder's file
  // only takes its name when it is closed.
  if (yv::macroWord(yv::kMacroFileFlag) != 0) {
    Record_Mex_Line(" ");
    if (yv::macroWord(yv::kMacroRecorderOpen) != 0) Stop_Mex_Recording();
  }
  // A replayed transcript is another run's recording: it is closed, never
  // deleted. One written while no settings may be written is not kept.
  if (g_transcriptOpen && g_transcriptWritten && Ini_Write_Blocked != 0)
    Close_And_Delete_Trace_File();
  else
    Close_Trace_File();
  g_transcriptOpen = g_transcriptWritten = false;
  int status = 0;
  Release_Store_Lock(yv::store::kUnit, 1, status);
  Release_Store_Lock(yv::store::kUnit, 2, status);
  Close_And_Delete_Unit(kScratchUnit);
  Close_Any_Unit(kWorkUnitA, 1);
  Close_Any_Unit(kWorkUnitB, 1);
  Close_And_Delete_Unit(kWorkUnitC);
  Close_Kirn_Programs();
  freeEntityStores();
  Free_Int_Stacks();
}
