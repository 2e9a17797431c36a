#pragma once
// The text blocks of the editor as commands of the drawing: a block the
// editor sent inserted (new or in place of an old one), a block picked,
// moved or deleted, and the box the user places for a block.
#include "symbols/editor_exchange_files.h"

// Send Text: the exchange file's block into the drawing (insert mode 1 uses
// its placement), then the editor is told where it went.
void Editor_Insert_Text(int insert_mode);
// 1 and the block's group when the user picked a text of a block; 0 when the
// drawing has no block (the user is told) or the pick was ended.
int Pick_Text_Block(int* group);
void Move_Text_Block();
void Delete_Text_Block();
// The user places a box of width x height (drawing units, a negative height
// downwards from the cursor): 1 and the point and the scale the user chose
// for it ("+" and "-"); 0 when cancelled.
int Place_Text_Box(double width, double height, double* x, double* y, double* z, double* scale);
// Draws every line and the border of the record at (x, y, z) as block
// `group`; layer_out is the layer the block went into.
void Insert_Text_Block_Lines(const Editor_Exchange_Record* record, int* layer_out, int group,
                             double x, double y, double z);
// The block read again, deleted and inserted at the point at the scale,
// with its group and layer.
void Place_Text_Block_Again(int group, double x, double y, double z, double scale);
// Closes the command's undo step: the next change starts a new one.
void Editor_Undo_Step();
// The Group Information answer after an insertion: the group, the point,
// the scale, then the layer.
void Post_Group_Information(int group, double x, double y, double z, double scale, int layer);

// The current line code: that of weight code 3 for bold, else of code 0.
void Set_Weight_For_Bold(int bold);

namespace yv {
// A double as the two 32-bit halves of its bit pattern (low first), as the
// editor protocol posts it.
void doubleHalves(double value, int& low, int& high);
// The Define Box answers of a box from (x1, y1, z1) to (x2, y2): its width
// and height in whole millimetres, its left x, top y and the first z.
void defineBoxValues(double x1, double y1, double z1, double x2, double y2, int (&values)[8]);
// The Change Group answers of a picked block: its group, x, y and z in
// halves, and its layer.
void changeGroupValues(int picked, const Editor_Exchange_Record& block, int (&values)[8]);
// The Group Information answers of slots 0 to 8: the group, then x, y, z
// and the scale in halves.
void groupInformationValues(int group, double x, double y, double z, double scale,
                            int (&values)[9]);
}  // namespace yv
