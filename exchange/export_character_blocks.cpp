// The character blocks of exploded fonts: one block per font and character,
// "$YVS$" + the font's base name + "$" + the character's code, drawn once in
// an export and inserted by every text of the font.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "console/pen_settings.h"
#include "database/file_name_forms.h"
#include "display/transform_stack.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_messages.h"
#include "exchange/export_setup.h"
#include "exchange/export_texts.h"
#include "exchange/export_walk.h"
#include "exchange/export_writer_state.h"
#include "exchange/export_writers.h"
#include "shell/text_slots.h"
#include "symbols/symbol_files.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv::export_texts;
constexpr int kFirstCharacter = 32, kLastCharacter = 127;
constexpr std::size_t kBaseChars = 32;
constexpr int kNoRoom = -3, kDefinedBefore = -2;

// The file's base name: after its last folder, of its first 32 characters
// those before the first "." or blank, without "*".
std::string baseName(const std::string& file) {
  const std::size_t slash = file.find_last_of("\\/");
  const std::string tail =
      (slash == std::string::npos ? file : file.substr(slash + 1)).substr(0, kBaseChars);
  std::string name;
  for (const char c : tail) {
    if (c == '.' || c == ' ') break;
    if (c != '*') name += c;
  }
  return name;
}

// What drawing one character into its block changes, given back after.
struct Block_Drawing_Kept {
  Text_Settings_Record settings = Text_Settings;
  Export_Attributes_Record attributes = Export_Attributes_State;
  int slot = Dxf_Output_State.targetSlot, paper = Dxf_Output_State.targetPaper;
  int colourByBlock = Export_Writer_State.colourByBlock;
  int pair = yv::transformPairOn(yv::transform::kTextPair);
  adEntList* blockList = Layer_Slot_Table.list[yv::dxf_slot::kBlock];
  ~Block_Drawing_Kept() {
    Layer_Slot_Table.list[yv::dxf_slot::kBlock] = blockList;
    Text_Settings = settings;
    Export_Attributes_State = attributes;
    Dxf_Output_State.targetSlot = slot;
    Dxf_Output_State.targetPaper = paper;
    wdwg_set_colour_by_block(colourByBlock);
    yv::transformPairOn(yv::transform::kTextPair) = pair;
  }
};

// The character at the block's origin, upright, height and width 1; its
// strokes and arcs reach the hooks into slot 1.
void drawCharacter(int c, int font) {
  Set_Text_Params(font, 0, 0, 0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0);
  Set_Text_Size(1.0);
  yv::transformPairOn(yv::transform::kTextPair) = 0;
  // The block is shared by every text of the font: its pieces carry no
  // text's line type or width, and take the INSERT's colour.
  Export_Attributes_State = Export_Attributes_Record{};
  const std::string one(1, static_cast<char>(c));
  double W = 0, H = 0;
  Text_Extent(one, 1, W, H);
  Dxf_Output_State.characterBlock = 1;
  int status = yv::text_draw::kNeverInterrupt;
  Draw_Text_String(one, 1, 0.0, 0.0, 0.0, W, H, 0, status);
  Dxf_Output_State.characterBlock = 0;
}

}  // namespace

void Character_Block_Prefix(int font) {
  Export_Font_State_Record& s = Export_Font_State;
  if (s.prefixFont == font && !s.prefix.empty()) return;
  s.prefix.clear();
  s.prefixFont = 0;
  if (!yv::loadExportFont(font)) return;
  std::string file(yv::names::kNameChars, ' ');
  Symbol_File_Name(font, file);
  std::string name = baseName(yv::usedText(file));
  // A file named by its extension alone still gets blocks of its own.
  if (name.empty()) name = "FONT" + std::to_string(font);
  s.prefix = std::string(kBlockPrefix) + name + "$";
  s.prefixFont = font;
}

void Write_Character_Block(int character, int font, int& status) {
  status = 0;
  if (character < kFirstCharacter || character > kLastCharacter) return;
  if (font < 1 || font >= static_cast<int>(std::size(Dxf_Output_State.characterBlockWritten[0])))
    return;
  unsigned char& written =
      Dxf_Output_State.characterBlockWritten[character - kFirstCharacter][font];
  if (written != 0) return;
  const Block_Drawing_Kept kept;
  wdwg_set_colour_by_block(1);
  Dxf_Output_State.targetSlot = yv::dxf_slot::kBlock;
  const std::string name = Export_Font_State.prefix + std::to_string(character);
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
  const double base[3] = {0.0, 0.0, 0.0};
  int begun = 0;
  wdwg_block_begin(base, yv::dxf_slot::kBlock, begun);
  // A block not begun is asked for again by the next text that needs it,
  // so that no INSERT names a character that was never drawn.
  if (begun == kNoRoom) {
    Dxf_Show_Message(kBlockTableFullMessage);
    status = 1;
    return;
  }
  if (begun != 0 && begun != kDefinedBefore) {
    status = 1;
    return;
  }
  written = 1;
  // A block of that name written before holds the character already.
  if (begun == kDefinedBefore) return;
  drawCharacter(character, font);
  int slot = yv::dxf_slot::kBlock;
  wdwg_block_end_slot(slot);
}
