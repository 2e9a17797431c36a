// The path of the menu command being run, as the recorder keeps it.
#include "console/macro_path.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/macro_state.h"

// One shared buffer holds up to four menu codes and their labels; two setters fill it
// independently, and Record_Menu_Path turns it into key records, so both must run before it.
YV_ENGINE_RECORD(MacroPathBuffer, Macro_Path_Buffer);

namespace {
constexpr int kNameWidth = 72;
constexpr int kMenuCodeKind = 1;
}  // namespace

void Set_Menu_Path(int count, int c1, int c2, int c3, int c4) {
  auto& b = Macro_Path_Buffer;
  // Keeps the loop in Record_Menu_Path inside the four-element arrays.
  b.count = std::clamp(count, 0, 4);
  const int codes[4] = {c1, c2, c3, c4};
  std::copy(codes, codes + 4, b.code);
}

void Set_Menu_Labels(std::string_view t1, int l1, std::string_view t2, int l2, std::string_view t3,
                     int l3, std::string_view t4, int l4) {
  const std::string_view texts[4] = {t1, t2, t3, t4};
  const int lengths[4] = {l1, l2, l3, l4};
  for (int k = 0; k < 4; ++k) {
    // A negative length gives an empty label and one past the text stops at its end: "Line" with
    // length 10 takes 4 characters.
    const auto n =
        static_cast<std::size_t>(std::clamp(lengths[k], 0, static_cast<int>(texts[k].size())));
    Macro_Path_Buffer.name[k] = yv::fixedField(texts[k].substr(0, n), kNameWidth);
  }
}

void Get_Menu_Path(int& count, int& c1, int& c2, int& c3, int& c4) {
  const auto& b = Macro_Path_Buffer;
  count = b.count;
  c1 = b.code[0];
  c2 = b.code[1];
  c3 = b.code[2];
  c4 = b.code[3];
}

void Record_Menu_Path() {
  auto& b = Macro_Path_Buffer;
  if (!yv::macroRecordingOn()) return;
  for (int k = 0; k < b.count; ++k)
    Write_Mex_Key(b.code[k], 0, kMenuCodeKind, 0, b.name[k],
                  static_cast<int>(yv::trimmedRight(b.name[k]).size()));
  // Count and codes stay, so a second call without new labels records the same codes with blank
  // tags.
  for (auto& n : b.name) n.assign(kNameWidth, ' ');
}
