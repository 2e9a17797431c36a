// The open of a link target: the question about unsaved changes, the store
// and its entry looked up and read whole on trial, and only then the drawing
// cleared and the entry loaded.
#include "links/link_drawing_open.h"

#include <algorithm>
#include <cctype>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/clear_drawing.h"
#include "database/edit_permission.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/text_shortening.h"
#include "files/confined_names.h"
#include "files/drawing_load.h"
#include "files/raster_picture.h"
#include "files/drawing_mark.h"
#include "files/drawing_place.h"
#include "files/drawing_names.h"
#include "graphics/data_file_lookup.h"
#include "attributes/session_flags.h"
#include "database/selection_layer_state.h"
#include "display/menu_view_commands.h"
#include "files/link_history.h"
#include "files/raster_picture.h"
#include "base/units.h"
#include "database/unit_files.h"
#include "links/drawing_name_slots.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/link_actions.h"
#include "links/link_picture_state.h"
#include "links/picture_media.h"
#include "links/link_targets.h"
#include "links/link_zoom.h"
#include "links/screen_transitions.h"
#include "links/slideshow_state.h"
#include "base/text_case.h"

namespace {

constexpr int kUnsavedChanges = 2618, kLoadQuestion = 735;
constexpr int kShownTargetChars = 64;
constexpr int kKept = 1, kNotOpened = 1;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// Unsaved changes are thrown away only when the user agrees.
bool changesMayGo(const std::string& target) {
  if (Journal_Enabled() == 0 || Slideshow_Player_Active() != 0) return true;
  Open_Message_Window();
  std::string shown;
  Shorten_Text(kShownTargetChars, target, shown);
  const std::string line = "About to load:- " + trimmed(shown);
  Put_Message_Line(line, static_cast<int>(line.size()));
  Show_Message(kUnsavedChanges);
  return Ask_Yes_No(kLoadQuestion, 0) == 1;
}

// The store opened at the named drawing's entry; false (said by the store
// layer) when either is not found. "$ANY" becomes the drawing the user
// picks from the store's directory (or the one picked last time).
bool findEntry(const std::string& store, std::string& drawing) {
  const std::string name = yv::fixedField(drawing, yv::store::kNameChars);
  int words[yv::store::kNameWords];
  for (int i = 0; i < yv::store::kNameWords; ++i)
    words[i] =
        yv::store::textWord(std::string_view(name).substr(static_cast<std::size_t>(4 * i), 4));
  int first = 0, status = 0;
  Find_Store_Entry(store, words, first, status);
  if (status != 0 || first <= 0) return false;
  std::string found;
  for (int w : words) found += yv::store::wordText(w);
  drawing = trimmed(found);
  return true;
}

// Whether the entry's chain reads whole: it is read on trial into the
// drawing, outside the undo journal and without a question (no merge the
// user would be asked about), and taken out again whatever came of it, so
// a chain that is cut short or damaged is refused before the drawing is
// cleared for it.
bool entryReadsWhole(const std::string& store, const std::string& drawing) {
  Drawing_Mark_Record mark;
  Set_Drawing_Mark(mark);
  const int journalWas = Journal.off;
  Journal.off = 1;
  int opt1 = 0, opt2 = 0;
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  const bool read = yv::load::readStoreEntry({store, drawing, false}, yv::load::kTrialSelection, sx,
                                             sy, sz, ox, oy, oz, a1, a2, a3, opt1, opt2);
  Remove_Entities_Since_Mark(mark);
  Show_All_Class_Usage();
  Journal.off = journalWas;
  return read;
}

}  // namespace

namespace {

constexpr int kShowingPicture = 1380, kPictureMissing = 1379;
constexpr int kFitExtents = -3;
constexpr const char* kPartFileExtension = ".DF3";

// A store or part file named without its extension gets the given one.
std::string withExtension(std::string name, const char* extension) {
  const std::size_t fileStart = name.find_last_of("\\/:");
  if (name.find('.', fileStart == std::string::npos ? 0 : fileStart + 1) == std::string::npos)
    name += extension;
  return name;
}

// A drawing's own link is confined to the folders a drawing may name.
bool confined(std::string& file, Link_Origin origin) {
  if (origin != Link_Origin::drawing) return true;
  file = yv::confine::resolvedPath(file, yv::drawingOwnFolder());
  return !file.empty() && yv::confine::mayOpenFromDrawing(file);
}

// A picture target: shown over the drawing until a button is pressed.
// status 1 when the file is missing.
int showPicture(const std::string& name) {
  Window_Message(kShowingPicture);
  std::string field = yv::fixedField(name, 256);
  int found = 0;
  ufexsa_link(field, found);
  if (found == kDataFileMissing) {
    Show_Message_Text(kPictureMissing, name, static_cast<int>(name.size()));
    return kNotOpened;
  }
  Show_Picture_Until_Key(name);
  return 0;
}

// A part file (a target with "|" and no drawing name): the drawing is
// cleared and the file read in its place.
int openPartFile(std::string file, Link_Origin origin) {
  file = withExtension(file, kPartFileExtension);
  if (!confined(file, origin)) return kNotOpened;
  std::string field = yv::fixedField(file, 256);
  constexpr int kNoQuestions = -1;
  int result = 0;
  Open_Named_File(yv::store::kUnit, field, kNoQuestions, result);
  if (result != 0) {
    Show_Message_Text(yv::store::kOpenFailedMessage, file, static_cast<int>(file.size()));
    return kNotOpened;
  }
  Clear_Drawing(yv::clear::kFull);
  Current_Drawing_Names.fileName.set(file);
  Current_Drawing_Names.nameInStore.set("");
  int selection = 0, mode = yv::load::kPartDf3, view = 1, opt1 = 0, opt2 = 0, status = 0;
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  Load_Drawing(selection, mode, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, view, opt2);
  Close_Unit(yv::store::kUnit);
  return status;
}

// The drawing of a store; status as Open_Link_Drawing's.
int openStoreDrawing(const std::string& storeName, const std::string& name, Link_Origin origin) {
  std::string store = withExtension(storeName, ".DTA");
  std::string drawing = yv::upperCase(name);
  if (!confined(store, origin)) return kNotOpened;
  if (!findEntry(store, drawing)) return kNotOpened;
  const std::string path = yv::store::currentStorePath();
  Close_Store(0);
  if (!entryReadsWhole(path, drawing)) {
    const std::string source = path + "|" + drawing;
    Show_Message_Text(yv::load::kUnreadable, source, static_cast<int>(source.size()));
    return kNotOpened;
  }
  if (!findEntry(path, drawing)) return kNotOpened;
  Clear_Drawing(yv::clear::kFull);
  Current_Drawing_Names.fileName.set(yv::store::currentStorePath());
  Current_Drawing_Names.storePath.set(yv::store::currentStorePath());
  Current_Drawing_Names.nameInStore.set(drawing);
  // The redraws of the load are plain: the drawing appears through the
  // link's transition once, when it stands in its view.
  const int override = Presentation_State.transitionOverride;
  const int effect = Presentation_State.lastLinkTransition;
  Presentation_State.transitionOverride = yv::transition::kNoTransition;
  Presentation_State.lastLinkTransition = 0;
  int selection = 0, mode = yv::load::kLocated, view = 1, opt1 = 0, opt2 = 0, status = 0;
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  Load_Drawing(selection, mode, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, view, opt2);
  Presentation_State.transitionOverride = override;
  Presentation_State.lastLinkTransition = effect;
  if (yv::store::storeOpen()) Close_Store(0);
  return status;
}

// After a drawing opened for a presentation: its remembered layer view and
// the whole drawing in the window.
void showOpenedDrawing() {
  Session_Flags.textSuppressed = 0;
  Restore_History_Layer_View();
  int code = kFitExtents, flag = 0;
  Zoom_Command(code, flag);
  // The link's effect was for this screen update only.
  Presentation_State.lastLinkTransition = 0;
}

}  // namespace

void Open_Link_Drawing(const std::string& targetIn, int& status, Link_Origin origin) {
  status = kNotOpened;
  if (Link_Display_Words.refsymFromLink == 0) Reset_Link_Zoom();
  std::string target = trimmed(targetIn);
  Add_Startup_Drive(1, target);
  int length = static_cast<int>(target.size());
  Resolve_Relative_Link_Path(target, length);
  const std::string used = trimmed(target);
  if (!changesMayGo(used)) {
    status = kKept;
    if (Link_Display_Words.refsymFromLink != 0) Reset_Link_Zoom();
    Link_Display_Words.refsymFromLink = 0;
    return;
  }
  // Another drawing shows no album picture of this one (a picture that a
  // link shows keeps it).
  if (Link_Picture_State.state == yv::link_picture::kNone) Clear_Shown_Picture();
  // Texts are drawn once the presentation's drawing stands in its view.
  if (Link_Or_Show_Mode() != 0) Session_Flags.textSuppressed = 1;
  const std::size_t bar = used.find('|');
  if (bar == std::string::npos) {
    Session_Flags.textSuppressed = 0;
    status = showPicture(used);
  } else {
    const std::string file = trimmed(used.substr(0, bar));
    const std::string drawing = trimmed(used.substr(bar + 1));
    status = drawing.empty() ? openPartFile(file, origin) : openStoreDrawing(file, drawing, origin);
    if (status == 0 && Session_Flags.textSuppressed != 0) showOpenedDrawing();
    if (status == 0) Keep_Drawing_Name(1);
  }
  Run_Current_Link_Action();
  if (status == 0) Save_Restore_Layer_State(9);
  Session_Flags.textSuppressed = 0;
  if (Link_Display_Words.refsymFromLink != 0) {
    Reset_Link_Zoom();
    Link_Display_Words.refsymFromLink = 0;
  }
}
