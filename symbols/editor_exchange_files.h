#pragma once
// The exchange file as the program reads and writes it: one text block with
// its box, spacing, border, placement, default font and lines, in the
// editor's record layout (editor_exchange/). Line texts are kept whole up to
// the record's limit (279 characters), not cut at the padding column.
#include "editor_exchange/exchange_record.h"

using Editor_Exchange_Record = yve::ExchangeRecord;
using Exchange_Line = yve::ExchangeLine;

// Reads the file (a host path or a drive-form name); a missing file gives an
// invalid record without lines.
void Read_Exchange_File(const char* path, Editor_Exchange_Record* record);
// Writes a valid record as version 4; an invalid one leaves the file as it
// is.
void Write_Exchange_File(const char* path, Editor_Exchange_Record* record);
// Frees the lines and their notes; no lines afterwards.
void Free_Exchange_Record(Editor_Exchange_Record* record);
// The head of a record of picked-up symbol strings: text for the editor
// whose symbols left the drawing, a 100 x 100 mm box, scales 1, size factor
// 0.58, Word Wrap and Show Box on, spacing 1, 1 and zeros, no border (2 mm
// from the text, in the pen), padding column 128. When the strings lie on
// one layer the placement group gives their insertion point and that layer;
// strings of several layers give no placement at all.
void Set_Pickup_Exchange_Head(Editor_Exchange_Record* record, int pen, bool one_layer, int layer,
                              double x, double y, double z);
// 1 for the versions the program reads (1 to 4).
int Exchange_Version_Known(const Editor_Exchange_Record* record);
// Multiplies the scale and every line's two offsets by the factor.
void Scale_Exchange_Record(Editor_Exchange_Record* record, double factor);
// 1 when any of the line's nine setting flags is set.
int Has_Line_Spacing_Flags(const Exchange_Line* line);
