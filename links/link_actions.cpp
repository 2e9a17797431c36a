#include "links/link_actions.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "attributes/nga.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "database/entity_class.h"
#include "links/current_drawing.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "shell/engine_start.h"
#include "base/text_case.h"

YV_ENGINE_RECORD(Link_Media_Names_Record, Link_Media_Names);

using namespace yv::link_action;

namespace {

// The characters of attribute attr of the symbol; none when the symbol is
// deleted or not shown.
std::string symbolAttribute(int attr, int symbol) {
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, symbol, attr, text, length);
  return text.substr(0, static_cast<std::size_t>(length));
}

// A keyword and how it is compared: on the whole field, or on its own
// length; whether the target is read after it.
struct Keyword {
  std::string_view text;
  bool wholeField;
  int code;
  bool readsTarget;
};
// In the order they are tried.
constexpr Keyword kKeywords[] = {
    {"GO_BACK1", true, kGoBack, false},
    {"GO_HEADERPAGE", true, kHeaderPage, false},
    {"GO_HEADERPAGE_LASTVIEW", true, kHeaderPageLastView, false},
    {"GO_HOMEPAGE", true, kHomePage, false},
    {"TOGGLE_TRANSITION", true, kToggleTransition, false},
    {"TOGGLE_SOUNDPLAY", true, kToggleSoundPlay, false},
    {"INCREMENT_APPEAR", false, kIncrementAppear, false},
    {"GO_REFSYM", true, kGoReferenceSymbol, false},
    {"GO_ZOOM_SYM_BITMAP", true, kZoomSymbolBitmap, true},
    {"GO_ZOOM_SYM_BITMAP_ONLY", true, kZoomSymbolBitmapOnly, true},
    {"GO_DISPLAY_IN_VP", true, kDisplayInViewport, true},
    {"UNCOVER_LAY00:-", false, kUncoverLay00, false},
    {"UNCOVER_LAYER:-", false, kUncoverLayer, false},
    {"TOGGLE_LAYERS:-", false, kToggleLayers, false},
};
// INCREMENT_APPEAR on the layer "BASIC" (characters 18 to 25) is followed by
// a further action text from character 27. The link definition writes
// "INCREMENT_APPEAR;APPEARnn;" and the next action in the same places: the
// link steps the appear layer, then does that action.
constexpr std::size_t kAppearLayerAt = 17, kAppearLayerChars = 8, kFurtherActionAt = 26;
constexpr std::string_view kAppearLayerPrefix = "APPEAR";
constexpr std::size_t kAppearNumberDigits = 2;

// The targets that stand for the current media.
struct Media_Placeholder {
  std::string_view text;
  std::string Link_Media_Names_Record::*name;
};
const Media_Placeholder kPlaceholders[] = {
    {"$$REPLACE_DOC$$", &Link_Media_Names_Record::document},
    {"$$REPLACE_SOU$$", &Link_Media_Names_Record::sound},
    {"$$REPLACE_MOV$$", &Link_Media_Names_Record::movie},
};
constexpr std::size_t kKindFromChars = 5;
constexpr int kEffectUnit = 100;

std::string trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(yv::trimmedRight(s.substr(first)));
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The keyword the upper-cased action text names, or null.
const Keyword* keywordOf(std::string_view action) {
  const std::string_view used = yv::trimmedRight(action);
  for (const Keyword& k : kKeywords)
    if (k.wholeField ? used == k.text : action.starts_with(k.text)) return &k;
  return nullptr;
}

// The appear number of an "APPEARnn" layer field, else 0.
int appearNumber(std::string_view layer) {
  layer = yv::trimmedRight(layer);
  if (layer.size() != kAppearLayerPrefix.size() + kAppearNumberDigits ||
      !layer.starts_with(kAppearLayerPrefix))
    return 0;
  int number = 0;
  for (char c : layer.substr(kAppearLayerPrefix.size())) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return 0;
    number = 10 * number + (c - '0');
  }
  return number;
}

// The code of the action text and whether the target is to be read; an
// increment-appear prefix with an appear number and a further action sets
// the appear step.
int actionCode(std::string action, bool& readsTarget, int& appearStep) {
  for (;;) {
    readsTarget = true;
    if (blank(action)) return kNone;
    action = yv::upperCase(action);
    const Keyword* k = keywordOf(action);
    if (k == nullptr) return kNone;
    if (k->code == kIncrementAppear) {
      const std::string layer = yv::fixedField(
          action.size() > kAppearLayerAt ? action.substr(kAppearLayerAt) : "", kAppearLayerChars);
      const std::string further =
          action.size() > kFurtherActionAt ? action.substr(kFurtherActionAt) : "";
      if (layer == yv::fixedField("BASIC", kAppearLayerChars)) {
        action = further;
        continue;
      }
      const int number = appearNumber(layer);
      if (number > 0 && !blank(further)) {
        appearStep = number;
        action = further;
        continue;
      }
    }
    readsTarget = k->readsTarget;
    return k->code;
  }
}

// The alternate-folder prefix of file names put as "_" in front of the copy.
void replaceAlternatePrefix(std::string& copy) {
  const std::string prefix = yv::upperCase(trimmed(Misc_Options.REPLACE_ALT));
  if (prefix.empty() || prefix == "0" || !copy.starts_with(prefix)) return;
  copy = "_" + copy.substr(prefix.size());
}

// The code after judging the target's kind by its extension.
int codeOfKind(int code, const std::string& copy) {
  if (copy.size() < kKindFromChars) return code;
  const std::size_t dot = copy.rfind('.');
  if (dot == std::string::npos) return code;
  if (dot < copy.size() - kKindFromChars) return kOtherFile;
  const std::string extension = copy.substr(dot);
  if (extension == ".TXT") return code + kTextFileOffset;
  if (extension == ".JPG" || extension == ".JPEG" || extension == ".BMP") return kPicture;
  return kOtherFile;
}

// Reads the option; its hundreds are the effect of the last link.
void readOption(int n, int& option) {
  const std::string text = trimmed(symbolAttribute(kOptionAttribute, std::abs(n)));
  if (text.empty()) return;
  int value = 0, status = -1;
  Text_To_Int(text, value, status);
  if (status != 0) return;
  Presentation_State.lastLinkTransition = value / kEffectUnit;
  option = value % kEffectUnit;
}

}  // namespace

void Link_Action_Code(int /*mode*/, int n, int& code, int& option, std::string& target,
                      int& length) {
  code = kNone;
  option = 0;
  target.clear();
  length = 0;
  Presentation_State.lastLinkTransition = 0;
  Link_Display_Words.appearStep = 0;
  const int symbol = std::abs(n);
  bool readsTarget = true;
  code = actionCode(symbolAttribute(kActionAttribute, symbol), readsTarget,
                    Link_Display_Words.appearStep);
  if (readsTarget) {
    std::string raw = symbolAttribute(kTargetAttribute, symbol);
    // A placeholder while no such media is current is no target either.
    for (const Media_Placeholder& p : kPlaceholders)
      if (raw == p.text) raw = Link_Media_Names.*p.name;
    if (!blank(raw)) {
      target = trimmed(raw).substr(0, kTargetChars);
      length = static_cast<int>(target.size());
      std::string copy = yv::upperCase(target);
      replaceAlternatePrefix(copy);
      if (code == kNone) code = kDrawing;
      if (n > 0 && copy.starts_with("..\\")) {
        int copyLength = static_cast<int>(copy.size());
        Resolve_Relative_Link_Path(copy, copyLength);
      }
      code = codeOfKind(code, copy);
    }
  }
  if (code != kNone) readOption(symbol, option);
}

int Link_Action_Code(int n) {
  int code = 0, option = 0, length = 0;
  std::string target;
  Link_Action_Code(0, n, code, option, target, length);
  return code;
}

void Resolve_Relative_Link_Path(std::string& target, int& length) {
  std::string folder;
  int folderLength = 0;
  Current_Drawing_Name(folder, folderLength);
  if (folderLength < 1 || !target.starts_with("..\\")) return;
  std::string rest = target;
  std::size_t kept = static_cast<std::size_t>(folderLength);
  while (rest.starts_with("..\\")) {
    if (kept < 2) return;
    const std::size_t slash = folder.rfind('\\', kept - 2);
    if (slash == std::string::npos) return;
    kept = slash + 1;
    rest = rest.substr(3);
  }
  target = std::string(yv::trimmedRight(folder.substr(0, kept) + rest));
  length = static_cast<int>(target.size());
}
