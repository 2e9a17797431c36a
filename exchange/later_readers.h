#pragma once
// Readers of entity kinds that later work translates. Each gives 2 (the
// entity is not translated) until its kind is built; the dispatcher calls
// them where their kinds' codes say. The text readers are in
// import_text_state.h and mtext_layout.h.

int rdwg_read_attdef(int& error);
int rdwg_read_insert(int& status, int& block_index);
int rdwg_read_dimension(int& block_index, int& error);
int rdwg_read_hatch(int& error);
int rdwg_read_leader();
int rdwg_read_tolerance();
int rdwg_read_image();
int rdwg_read_ole_frame();
int rdwg_read_wipeout(int& error);
// The BLOCK item: 1 translated, 0 mapped or passed over, 2 skipped.
int rdwg_read_block(int& block_index, int& error);
