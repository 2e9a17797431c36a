// The text block the user picks for the editor's block commands.
#include <string>

#include "base/system_hooks.h"
#include "database/entity_picking.h"
#include "symbols/editor_block_commands.h"
#include "symbols/editor_block_records.h"
#include "symbols/editor_blocks.h"
#include "symbols/symbol_classes.h"

namespace {
constexpr int kEditorTexts = 88;  // the pick category of the editor's texts
constexpr const char* kNoBlocks = "There are no text blocks to select.";
constexpr const char* kCaption = "Yorvane Editor";
}  // namespace

int Pick_Text_Block(int* group) {
  if (Any_Text_Block() == 0) {
    yv::above::showBox(kNoBlocks, kCaption, yv::box::IconInformation);
    return 0;
  }
  for (;;) {
    int n = 0, status = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(n, x, y, z, status, confirmed, kEditorTexts);
    if (status != yv::pick_loop::kLeftButton || n < 1) return 0;
    if (Is_Editor_Text(n) == 0) continue;
    Text_Record record;
    Read_Text_Record(&record, n);
    if (group != nullptr) *group = record.group;
    return 1;
  }
}
