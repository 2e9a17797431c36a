#pragma once
// The programs that open documents of a file type (ASSOCIAT.YVA).

// Reads ASSOCIAT.YVA: a count, then per entry a 5-character extension and a
// 256-character program path.
void Read_File_Associations();
