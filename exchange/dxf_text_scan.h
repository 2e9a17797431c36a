#pragma once
// The text scan of a DXF file open on unit 0: its lines, its group-code
// pairs, whether it has a HEADER section and the release its $ACADVER names;
// and the release test of a DWG file open on unit 8 by its first six bytes.

// Reads one line of unit 0 into the line buffer (at most 1024 characters;
// the rest of a longer line stays unread): leading blanks dropped and a-z
// upper-cased. A CR, an LF or a CR LF ends the line. Gives the number of
// characters stored, -1 at the end of the stream.
int rdwg_dxf_line();
// The same, every character stored as it stands.
int rdwg_dxf_line_raw();
// Reads one group code and its value line (mode 1: both as rdwg_dxf_line,
// any other mode raw) and gives the code; comment pairs (999) are skipped
// and lines that hold no number counted. -1 at the end of the stream, for a
// code without its value line and once more than 100 bad lines were met.
int rdwg_dxf_pair(int mode);
// The line buffer: the value of the last pair.
const char* rdwg_dxf_text();
// 1 when the stream of unit 0 has a HEADER section, 0 when not, -1 when it
// is a DWG file (its first two bytes "AC"; the stream is closed and unit 0
// emptied).
int rdwg_dxf_find_header();
// The release code of the DXF file open on unit 0 (its $ACADVER; "AC1009"
// when it names none), -1 for a DWG file.
void rdwg_dxf_release_unit(int& release);
// The release code of the file open on unit 8 from its first six bytes.
void rdwg_dwg_release_unit(int& release);
// Set while a scan runs (the item reader tests it).
bool rdwg_dxf_scan_running();
