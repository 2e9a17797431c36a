#pragma once
// The engine side's layers of an import: program layers made from the
// conversion side's layer table, and the current layer kept before the
// conversion and restored after it.

struct Dxf_Layer_Step_Record {
  int restoreLayer = 0;  // the layer to make current after the import
  int keptPen = 0, keptColour = 0, keptStyle = 0;
  int layersAdded = 0;  // program layers made in this import
};
extern Dxf_Layer_Step_Record Dxf_Layer_Step;

// Program layers for the table's first count layers.
void Dxf_Add_Layers(int count);
// Program layers for the table's layers first to first + count - 1 (from 1),
// each with its pen, style, width and visibility; the program layer goes
// back to the table.
void Dxf_Add_Layer_Records(int first, int count);
// The current layer becomes the layer to restore.
void Dxf_Keep_Layer();
// The layer to restore becomes current again, with its pen.
void Dxf_Restore_Layer();
