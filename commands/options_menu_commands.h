#pragma once
// Commands of the Options menu that the tools dispatcher calls: text files
// to and from symbol strings, the bill of materials, tables and macro symbol
// files.
void Text_File_To_Symbol_Strings();
void Symbol_Strings_To_Text_File();
void Tools_Option_11_Command();
void Bill_Of_Materials_Command();
void Table_Command();
void Create_Macro_Symbol_File();
