#include "kirn/program_loader.h"

#include <string>

#include "base/engine_reset.h"
#include "base/startup_drive.h"
#include "base/text_case.h"
#include "base/trace_ring.h"
#include "base/units.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/journal.h"
#include "database/program_tables.h"
#include "graphics/kernel_aliases.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_files.h"
#include "kirn/kirn_messages.h"
#include "kirn/kirn_running.h"
#include "kirn/machine.h"
#include "kirn/version_check.h"
#include "shell/environment_settings.h"

using namespace yv;

YV_ENGINE_RECORD(Kirn_Loader_Record, Kirn_Loader);

namespace {

constexpr std::size_t kNameLength = 256;
constexpr char kExtension[] = ".Y2X";
constexpr char kVersion[] = " 9.70";
constexpr int kCurrentLineStyle = -1;

std::string trimmed(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// The dump file in the folder of the name, the map file beside the program.
void nameTraceFiles(const std::string& received) {
  const std::size_t slash = received.find_last_of("\\/");
  const std::string folder =
      slash == std::string::npos ? std::string() : received.substr(0, slash + 1);
  Trace_Ring_Reset(folder + "ST.DUM", received + ".MAP");
}

// The work name: the start-up drive before a leading backslash, upper case,
// cut after ".Y2X" (what follows is the argument text) or given ".Y2X".
std::string workNameOf(const std::string& name) {
  std::string work = name;
  if (!work.empty() && work[0] == '\\') work = Startup_Drive() + work;
  work = upperCase(work.substr(0, kNameLength));
  Kirn_Loader.programName = work;
  const std::size_t at = work.find(kExtension);
  if (at == std::string::npos) return work + kExtension;
  const std::string after = work.substr(at + 4);
  if (after.find_first_not_of(' ') != std::string::npos) Kirn_Loader.argumentText = after;
  return work.substr(0, at + 4);
}

// The slot holding the program, else the first free one; 0 when every slot
// holds another program.
int chooseSlot(const std::string& work, bool& fresh) {
  int firstFree = 0;
  for (int s = 1; s <= program::kSlots; ++s) {
    const Program_Slot& slot = Program_Slot_Tables.slots[s];
    if (slot.cells != nullptr && slot.name == work) {
      fresh = false;
      return s;
    }
    if (slot.cells == nullptr && firstFree == 0) firstFree = s;
  }
  fresh = true;
  return firstFree;
}

void showBanner() {
  std::string text = trimmed(messageText(kirn::kBannerMessage)) + kVersion;
  Put_Message_Line(text, static_cast<int>(text.size()));
}

// Reads the program into a new slot; a malformed file leaves no slot.
bool loadFresh(int s, const std::string& work) {
  Kirn_Loader.freshLoad = 1;
  if (Kirn_Loader.bannerFlag) {
    Show_Message(kirn::kLoadingMessage);
    Kirn_Loader.bannerFlag = 0;
  }
  Create_Program_Tables();
  if (Program_Slot_Tables.currentSlot != s) return false;
  Program_Slot& slot = Program_Slot_Tables.slots[s];
  slot.stringCount = 0;
  slot.nextRecord = 1;
  slot.name = work;
  if (Load_Kirn_Code()) return true;
  Free_Program_Tables(s);
  return false;
}

// A program that was found runs in its slot; 0 when it cannot run.
int runFound(const std::string& work) {
  const bool outermost = !Kirn_Is_Running();
  Kirn_Reset_Macro_Input();
  Kirn_Run_State.running = 'T';
  Clear_Drawing(yv::clear::kKeepTexts);
  Kirn_Set_Raw_Read(0);
  Kirn_Loader.freshLoad = 0;
  Kirn_Loader.programVersion = 0;
  bool fresh = false;
  const int s = chooseSlot(work, fresh);
  if (s == 0) {
    Prompt_Message_Text(kirn::kSlotsFullMessage, work, static_cast<int>(work.size()));
    Kirn_Run_State.running = 'F';
    return 0;
  }
  if (fresh && !loadFresh(s, work)) {
    Kirn_Run_State.running = 'F';
    return 0;
  }
  Program_Slot_Tables.currentSlot = s;
  Program_Slot_Tables.slots[s].name = work;
  // The program's texts take the text settings of its start, and what it
  // makes is one step of Edit > Undo, as a command's work is.
  Kirn_Save_Text_Settings();
  Journal_Step(0);
  Run_Kirn_Code();
  Kirn_Close_All_Files();
  Kirn_End_Run();
  // The journal hold lasts as long as the program: one that ended with it
  // set (or faulted) must not merge the user's later commands into one
  // undo step.
  if (outermost) Journal_Hold_Word = {};
  Kirn_Run_State.running = 'F';
  return 1;
}

}  // namespace

int Load_Run_Kirn(std::string_view name) {
  Kirn_Loader.stopChain = 0;
  Kirn_Version_Check_State.suppress = 0;
  if (Kirn_Loader.bannerFlag) showBanner();
  const std::string received = trimmed(name.substr(0, std::min(name.size(), kNameLength)));
  int result = 0;
  if (!received.empty()) {
    const std::string work = workNameOf(received);
    Kirn_Loader.workName = work;
    nameTraceFiles(received);
    int exists = 0;
    File_Exists(work, exists);
    if (exists)
      result = runFound(work);
    else
      Prompt_Message_Text(kirn::kFileNotFoundMessage, work, static_cast<int>(work.size()));
  }
  Reload_Options();
  return result;
}

void Kirn_Reset_Macro_Input() {
  macroWord(kMacroUnit) = kTranscriptUnit;
  macroWord(kMacroPlaying) = macroWord(kMacroSavedPlaying);
  macroWord(kMacroPause) = macroWord(kMacroSavedPause);
  macroWord(kMacroRecording) = macroWord(kMacroSavedRecording);
  Close_Unit(kMacroFileUnit);
}

// The device pen back to the current line style and colour 0, whatever
// the program drew with.
void Kirn_End_Run() {
  Set_Line_Style(kCurrentLineStyle);
  Set_Pen_Colour(0);
  Kirn_Texts.workText.assign(static_cast<std::size_t>(kirn::kStringLimit), ' ');
}

std::string Kirn_Slot_Name(int slot) {
  if (slot < 1 || slot > program::kSlots) return std::string();
  return Program_Slot_Tables.slots[slot].name;
}

void Kirn_Clear_Slots() {
  for (int s = 1; s <= program::kSlots; ++s) Free_Program_Tables(s);
}
