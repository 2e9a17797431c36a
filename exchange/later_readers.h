#pragma once
// Readers of the entity kinds that the dispatcher calls where their kinds'
// codes say; each gives 2 when the entity is not translated. The text readers are in
// import_text_state.h and mtext_layout.h; the BLOCK, INSERT and ATTDEF
// readers in block_definitions.h, block_table.h and attribute_readers.h.

int rdwg_read_dimension(int& block_index, int& error);
// The hatch reader is in hatch_reader.h: 0 an item, 2 not translated.
int rdwg_read_hatch(int& error);
int rdwg_read_leader();
int rdwg_read_tolerance();
int rdwg_read_image();
int rdwg_read_ole_frame();
int rdwg_read_wipeout(int& error);
