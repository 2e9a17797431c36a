// What the import tells at its end: the kinds of entity it did not
// translate yet, the time taken, and the external references and
// paper-space layers of the file.
#include <cstdio>
#include <map>
#include <string>

#include "base/text_window.h"
#include "console/prompt_line.h"
#include "exchange/import_untranslated.h"
#include "exchange/dwg_messages.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_viewports.h"
#include "exchange/import_items.h"

namespace {

constexpr int kPaperLayersFirst = 3931, kLayerSetsMessage = 3934, kXrefsWithLayers = 3929;
constexpr int kXrefsMessage = 3928, kPressKeyMessage = 3933;
constexpr int kMoreXrefsMessage = 3927, kViewportsLeftOutMessage = 3930;

struct Kind_Name {
  int item;
  const char* name;
};
// The kinds whose converters are not built yet, by item code.
constexpr Kind_Name kKindNames[] = {
    {ITYPE_CIRCLE, "CIRCLE"},
    {ITYPE_ARC, "ARC"},
    {ITYPE_ELLIPSE, "ELLIPSE"},
    {ITYPE_POLYLINE_ARC, "POLYLINE arc"},
    {ITYPE_SYMBOL, "TEXT"},
    {ITYPE_ATTDEF, "ATTDEF"},
    {ITYPE_RTEXT, "RTEXT"},
    {ITYPE_MTEXT, "MTEXT"},
    {ITYPE_LWPOLYLINE, "LWPOLYLINE"},
    {ITYPE_MLINE, "MLINE"},
    {ITYPE_SPLINE, "SPLINE"},
    {ITYPE_HATCH, "HATCH"},
    {ITYPE_BSPLINE_CURVE, "POLYLINE spline"},
    {ITYPE_WIDE_BSPLINE_CURVE, "POLYLINE spline with width"},
    {ITYPE_2DPOLYLINE, "POLYLINE"},
    {ITYPE_3DPOLYLINE, "POLYLINE 3D"},
    {ITYPE_POLYGON_MESH, "POLYLINE mesh"},
    {ITYPE_POLYFACE_MESH, "POLYLINE polyface mesh"},
    {ITYPE_VIEWPORT, "VIEWPORT"},
    {ITYPE_LEADER, "LEADER"},
    {ITYPE_DIMENSION, "DIMENSION"},
    {ITYPE_DIMENSION_BLOCK, "DIMENSION"},
    {ITYPE_INSERT, "INSERT"},
    {ITYPE_XREF, "external reference"},
    {ITYPE_XREF_TRANSLATED_TO_SUBD, "external reference"},
};

// An item code absent from the table still gets a label, such as "item 77", so it is counted and
// not lost. Two codes with the same label, like the two DIMENSION entries, end up in one count
// because the tally is keyed by text.
std::string kindOf(int item) {
  for (const Kind_Name& k : kKindNames)
    if (k.item == item) return k.name;
  return "item " + std::to_string(item);
}

// The length is passed explicitly; an empty text has length 0 and serves as the blank line between
// sections.
void textLine(const std::string& text) {
  Write_Text_Window_Line(text, static_cast<int>(text.size()));
}

// Message n followed by a count, as one line.
void countLine(int n, int count) {
  textLine(std::string(dwg_msg_text(n)) + " " + std::to_string(count));
}

}  // namespace

namespace yv {
// With a null kind the label comes from lastItem, so the call must come before the next item is
// read. The first count of a label starts from the zero that the map inserts.
void dxfNotTranslated(const char* kind) {
  ++Dxf_Import_State.notTranslated[kind ? std::string(kind) : kindOf(Dxf_Import_State.lastItem)];
}
}  // namespace yv

// Kinds and time are written on every import; the message window and its closing question follow
// only when there is something more to tell.
void Dxf_Report_End() {
  // Every kind passed over, by the readers or by a converter still to come.
  std::map<std::string, int> kinds = yv::importUntranslated();
  // Counts merge when the labels match exactly: 2 from the readers and 3 from a converter under
  // "HATCH" give one line with 5.
  for (const auto& [kind, count] : Dxf_Import_State.notTranslated) kinds[kind] += count;
  for (const auto& [kind, count] : kinds)
    if (count > 0) textLine("Not translated yet: " + std::to_string(count) + " " + kind);
  // Both times must be set before this call; 1234 hundredths print as 12.34 seconds.
  const auto hundredths = Dxf_Import_State.endTime - Dxf_Import_State.startTime;
  char taken[64];
  std::snprintf(taken, sizeof taken, "Time taken: %.2f seconds",
                static_cast<double>(hundredths) / 100.0);
  textLine(taken);
  const Dxf_Import_State_Record& s = Dxf_Import_State;
  const int leftOut = Dxf_Viewport_Table.leftOut;
  const std::vector<std::string>& notes = yv::importNotes();
  // xrefUnlisted needs no test of its own, since it grows only once xrefCount has reached its
  // listing limit.
  if (s.paperSpaceFound == 0 && s.xrefCount == 0 && leftOut == 0 && notes.empty()) return;
  Open_Message_Window();
  if (!notes.empty()) {
    for (const std::string& note : notes) textLine(note);
    textLine("");
  }
  if (s.paperSpaceFound != 0) {
    dwg_msg_line_quiet(kPaperLayersFirst);
    dwg_msg_line_quiet(kPaperLayersFirst + 1);
    textLine("");
    if (s.layerSets > 0) {
      countLine(kLayerSetsMessage, s.layerSets);
      textLine("");
    }
  }
  if (leftOut > 0) {
    countLine(kViewportsLeftOutMessage, leftOut);
    textLine("");
  }
  if (s.xrefCount > 0) {
    // The wording depends on whether the paper-space section was written above.
    dwg_msg_line_quiet(s.paperSpaceFound != 0 ? kXrefsWithLayers : kXrefsMessage);
    // The list is walked by its own length, not by xrefCount: it also holds the "not saved" and
    // "not found" lines, which follow their reference's name and are not counted.
    for (const std::string& name : s.xrefNames) textLine(name);
    if (s.xrefUnlisted > 0) countLine(kMoreXrefsMessage, s.xrefUnlisted);
    textLine("");
  }
  dwg_msg_line_quiet(kPressKeyMessage);
  int answer = 0;
  // The answer is not used, as the report ends here.
  Show_Messages_Ask_Cancel(answer);
}
