#pragma once
// Multi-page printing: one printer document (or one PDF) kept open across
// several runs of the print command, so that several drawings or views
// become pages of one job. File > Start and End Multi Page Print, and the
// start and end calls of compiled programs.

// Switches multi-page printing on (when it is off): the next page opens
// the document, and the page counter starts again.
void start_multi_page();
// Ends the sequence (when on): the document closed and delivered, the PDF
// finished and the print-to-file request cleared.
void End_Multi_page_Print();
// File > Start (which 0) and End (which 1) Multi Page Print.
void multi_page_command(int which);
// "Multi page printing is activated." while it is on.
void show_multi_page_active();
// The compiled programs' calls: start with the first page preset (non-zero:
// its options are not asked) and no message per page; end, clearing both.
void multi_page_program_start(int preset);
void multi_page_program_end();
