#pragma once
// Commands of the Options menu that the tools dispatcher calls: text files
// to and from symbol strings, the paragraph reflow, the bill of materials,
// tables from a table file and macro symbol files.
void Text_File_To_Symbol_Strings();
void Symbol_Strings_To_Text_File();
void Reflow_Text_Paragraph();
void Bill_Of_Materials_Command();
void Table_From_Table_File();
void Write_Macro_Symbol_File();
