#pragma once
// Names that the DXF/DWG import and export hand to the engine. Each writes a
// terminated text into the buffer and gives its length (0 or less: none).

void dxfNextText(char* buffer, int& count);  // buffer of 257
void dwgBlockNames(char* first, int& firstCount, char* second, int& secondCount, int& out);
void dwgEntityText(char* buffer, int& count, int& out);  // buffer of 257
void dwgBlockEntryName(char* buffer, int& count, int kind, int number, int& out);
void dwgXrefName(char* buffer, int& count, int& flag, int& values);
void dxfTableName(char* buffer, int& count, int index, int& values);  // buffer of 32
void dwgPaperName(char* buffer, int& count);                          // at most 80 characters
void dxfStyleName(char* buffer, int& count, int& values);             // buffer of 33
// Two names of the export's table entry.
void dxfExportNames(char* first, char* second, int& firstCount, int& secondCount, int index,
                    int& status);
