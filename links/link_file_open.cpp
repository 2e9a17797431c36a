// Opening a link target that is not a drawing by the kind its extension
// names.
#include <string>
#include <string_view>

#include "attributes/macro_programs.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "bridge/bridge.h"
#include "display/entity_drawing.h"
#include "links/drawing_name_slots.h"
#include "links/hot_link_mode.h"
#include "links/link_programs.h"
#include "links/link_target_runs.h"
#include "links/link_targets.h"
#include "links/sound_targets.h"

using namespace yv::link_targets;

namespace {

constexpr int kSaveSlot3 = 21, kRestoreSlot3 = 22;
constexpr std::string_view kWebPrefixes[] = {"HTTP://", "WWW.", "http://", "www."};
constexpr const char* kWebExtension = ".HTM ";

// The kinds of target whose file is looked for before it is opened.
enum class Kind { text, program, macro, sound, macroSymbols, kirn, other };
struct KindOf {
  std::string_view extension;
  Kind kind;
};
constexpr KindOf kKinds[] = {
    {".TXT ", Kind::text},  {".EXE ", Kind::program},      {".MEX ", Kind::macro},
    {".WAV ", Kind::sound}, {".MSY ", Kind::macroSymbols}, {".Y2X ", Kind::kirn},
    {".Y2C ", Kind::kirn},
};

Kind kindOf(const std::string& extension) {
  for (const KindOf& k : kKinds)
    if (extension == k.extension) return k.kind;
  return Kind::other;
}

bool isWeb(const std::string& used) {
  for (std::string_view prefix : kWebPrefixes)
    if (used.rfind(prefix, 0) == 0) return true;
  return false;
}

// The end of the file part: 4 characters after the dot for ".MPEG", else 3.
std::size_t fileEnd(const std::string& extension, int position) {
  const std::size_t after = extension.rfind(".MPEG", 0) == 0 ? 4 : 3;
  return static_cast<std::size_t>(position) + after;
}

// The file part tested and completed (the arguments after it kept); false
// when the file is missing.
bool completeFilePart(std::string& target, const std::string& extension, int position) {
  const std::string used = yv::usedText(target);
  const std::size_t end = std::min(fileEnd(extension, position), used.size());
  std::string file = yv::fixedField(used.substr(0, end), kProgramChars);
  int status = 0;
  Check_Link_File(file, status);
  if (status >= 1) return false;
  yv::assignPadded(target, yv::usedText(file) + used.substr(end));
  return true;
}

// After a start: the drawing name back, no transition at the redraw.
void afterStart() {
  Keep_Drawing_Name(kRestoreSlot3);
  Presentation_State.transitionOverride = 1;
  Presentation_State.lastLinkTransition = 0;
  Redraw_Picture();
}

}  // namespace

void Open_Link_File(const std::string& target) {
  std::string name = yv::fixedField(yv::usedText(target), kProgramChars);
  if (yv::usedText(name).empty() || refusedForQuote(name)) return;
  Keep_Drawing_Name(kSaveSlot3);
  if (isWeb(yv::usedText(name))) {
    if (openWithAssociation(name, kWebExtension, true)) afterStart();
    return;
  }
  Expand_Curdir_Placeholder(name);
  int mode = 0, period = 0;
  Parse_Sound_Options(name, mode, period);
  std::string extension;
  int position = 0;
  Find_File_Extension(name, extension, position);
  const Kind kind = kindOf(extension);
  if (kind == Kind::text) return Show_Text_Target(name);
  // A program is found by its name without ".EXE" (startProgramTarget);
  // the file of any other target but a picture is looked for first.
  if (kind != Kind::program && extension != ".JPG " && !completeFilePart(name, extension, position))
    return;
  Find_File_Extension(name, extension, position);
  switch (kind) {
    case Kind::macro:
      if (userAllowsRun(yv::hostFileName(yv::usedText(name)))) Run_Link_Macro(name);
      return;
    case Kind::program:
      if (startProgramTarget(name, position)) afterStart();
      return;
    case Kind::sound: return Play_Sound(name, mode, period);
    case Kind::macroSymbols:
      if (userAllowsRun(yv::hostFileName(yv::usedText(name)))) {
        int status = 0;
        Run_Macro_Symbol_File(yv::usedText(name), status, -1);
      }
      return;
    case Kind::kirn: return runKirnTarget(name, position);
    default:
      if (openWithAssociation(name, extension, false)) afterStart();
      return;
  }
}
