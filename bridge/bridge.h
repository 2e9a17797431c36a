#pragma once
// The engine-to-system bridge: one engine-callable routine per system
// service. Each copies the engine's blank-padded text into its own scratch
// field, trims and terminates it (base/bridge_fields.h), calls the service and
// copies a text result back into the caller's field, which keeps its width.
// An all-blank text reaches a service as the one-character string " ".
#include <string>
#include <string_view>

// ---- engine utilities -------------------------------------------------

// Today's day (1-31), month (1-12) and two-digit year from the C library's
// time text; a text too short gives day 0, month 12 and year 99.
void Today_Date(int& day, int& month, int& year);
// The same from a given time text (the 24-character calendar form).
void Date_From_Time_Text(std::string_view timeText, int& day, int& month, int& year);
// Every blank of the used part of text(1:n) becomes "_" (not while a DXF/DWG
// import runs).
void Blanks_To_Underscores(std::string& text, int n);
// Puts the work directory (flag 0) or the directory for writable files (any
// other flag) in front of a name without a drive or a leading backslash,
// unless the name already begins with it.
void Prefix_Directory(std::string& name, int flag);
// The environment variable's value blank-padded into the field (32
// characters when the field has no width); blanks when unset.
void Get_Env(std::string_view name, std::string& value);
// The value followed by a NUL in the field (255); the field begins with the
// NUL when the variable is unset.
void Get_Env_Long(std::string_view name, std::string& value);

// ---- directories, listings, files, system and ports ---------------------

// The work directory and the installation directory into the field (up to
// maxLength characters), followed by a NUL when there is room.
void Get_Work_Directory(std::string& text, int maxLength);
void Get_Program_Directory(std::string& text, int maxLength);
// The installation directory blank-padded into the field.
void Get_Install_Directory(std::string& text);
// Sets the directory of the next listing; the caller's text comes back with a
// NUL after its used length.
void Set_List_Directory(std::string& directory);
// The next entry of the listing with the extension (".DIR": folders), as a
// whole field; all blank and length 0 at the end.
void List_Directory_Files(std::string& name, int width, int& length, std::string_view extension);
// The current local date and time in the C library's 25-character form
// (line feed included) at the start of the field.
void Get_Date_Time_Text(std::string& text);
// Runs the trimmed command line in a shown window without waiting.
void Run_Command_Line(std::string_view commandLine, int& status);
// Plays (mode 1 once, 2 in a loop, 3 without interrupting, 4 like 2 unless it
// already plays) or stops (mode 0, negative) a sound; a period of 2 or more
// repeats it every period x 100 ms.
void Play_Sound(std::string_view name, int mode, int period);
// One character to the plotter port.
void Port_Write_Char(std::string_view character, int& status);
// The digitiser's line protocol.
void Digitiser_Read_Line(int& status, int& count, std::string& text);
void Digitiser_Send_Init(int& status, std::string_view text);
void Digitiser_Send_Text(int& status, std::string_view text);
void Digitiser_Set_Request(int command, int lineLength, std::string_view text);
// The program registered for a document type; mode 1 keeps a leading quoted
// program path with its quotes, mode 2 without them.
void Find_Registered_Program(int mode, std::string_view documentType, std::string& program,
                             int width, int& status);
// The text search over files: result = 1 - r for single steps, r in list mode.
void Find_Files_With_Text_Bridge(int mode, int caseFlag, std::string_view directory,
                                 std::string_view pattern, std::string_view startName,
                                 std::string_view text, std::string& resultName, int& result);

// ---- help, dialogs, windows and toolboxes -------------------------------

void Help_Command(int kind, int number, std::string_view text, int show);
void Set_Help_File(std::string_view name, int& found);
void Get_Dialog_Text(int dialog, int control, std::string& text, int maxLength, int& count);
void Get_List_Box_Item(int dialog, int control, int index, std::string& text, int maxLength,
                       int& count);
void Get_Combo_Box_Item(int dialog, int control, int index, std::string& text, int maxLength,
                        int& count);
// The system folder (by count, up to 256 characters).
void Get_Windows_Directory(std::string& text);
void Set_Title_Texts(std::string_view first, std::string_view second, std::string_view third);
void Put_Device_Message_Line(std::string_view text, int width);
void Read_Device_Text(int a, int b, int c, int d, int& out, std::string& text);
void Get_Toolbox_Button_Text(int kind, int number, std::string& text);
void Get_Toolbox_Entry(int index, std::string& name, int& nameCount, std::string& command,
                       int& commandCount);
void Get_Dialog_Default_Text(std::string& text, int width, int& count);
void Ask_Text_Dialog_Bridge(std::string_view prompt, std::string_view code, std::string& answer,
                            int& count, int form, int& status);
// The file-open dialog: the name field (512) in and out, its length, the
// offsets of the name and the extension; error 0 when a name was chosen.
void File_Open_Dialog_Bridge(std::string_view filter, int& filterIndex, std::string& fileName,
                             int& nameLength, std::string_view title, int& flags, int& nameOffset,
                             int& extensionOffset, std::string_view defaultExtension, int& error);
// Directory choosers "SubDir" and "AltDir": status 0 chosen, 1 cancelled.
void Choose_Sub_Directory(std::string& folder, int ignored, int& status);
void Choose_Alternate_Directory(std::string& folder, int ignored, int& status);
// The file-name prompt: codes of 101 and up ask with the default "Z_Z_Z_ZZ"
// (the code is lowered by 100); code 37 remembers the toolbox file name.
void Ask_File_Name_Bridge(std::string& text, int& length, int& fileType, int defaultFlag,
                          int& cancel);

// The program's sound switch (1 sounds on), flipped by the sound command.
extern int Sound_Switch;

// ---- KIRN program files and DXF/DWG exchange ----------------------------

void Kirn_Open_File_Bridge(std::string_view name, int mode, int& fileNumber, int& found);
void Kirn_Read_Item_Bridge(std::string& text, int maximum, int& count);
void Kirn_Format_Text_Bridge(std::string_view text, int widthFlag, int width);
void Kirn_Write_Text_Bridge(std::string& text, int lineFeed, int& fileNumber);
void Kirn_Read_Integer_Bridge(std::string& text, int offset, int& value, int& found);
void Kirn_Read_Real_Bridge(std::string& text, int offset, double& value, int& found);
void Get_Import_Text(std::string& text, int& count);
void Get_Import_Block_Names(std::string& name, int& count, std::string& second, int& secondCount,
                            int& out);
void Get_Import_Entity_Text(std::string& text, int& count, int& out);
void Get_Dwg_Block_Name(std::string& name, int& count, int kind, int number, int& out);
// The symbol file (256, blank-padded; one blank when empty), character code
// and size of the block-map symbol of the insert in hand.
void Get_Dwg_Block_Symbol(std::string& name, int& length, int& code, double& size, int& status);
// The next user coordinate system of the import (name 32, blank-padded);
// status -4 when the drawing has none.
void Get_Dwg_Ucs(std::string& name, int& length, double (&origin)[3], double (&xAxis)[3],
                 double (&yAxis)[3], int& status);
// The value of the attribute in hand (256, blank-padded); none gives one
// blank and length 1.
void Get_Dwg_Attribute_Value(std::string& text, int& length);
// The import's next symbol file (256 characters, blank-padded; blank when
// the engine has it already) and its number on the conversion side.
void Get_Dwg_Symbol_File(std::string& name, int& number);
void Get_Import_Xref_Name(std::string& name, int& count, int& flag, int& values);
void Get_Export_Names(std::string& name, std::string& second, int& count, int& secondCount,
                      int index, int& status);
void Get_Import_Layer_Name(std::string& name, int& count, int index, int& values);
void Get_Import_Paper_Name(std::string& name, int& count);
void Get_Import_Style_Name(std::string& name, int& count, int& values);
void Get_Line_Type_Font_Name(std::string& name, int& count, int index);

// ---- recording file, text-file lines, pictures, printing and panels -----

// The recording file: name (256) opened in mode 0 create, 1 shared, 2 append.
void Open_Transcript_File(std::string_view name, int mode, int& status);
void Write_Transcript_Header(int a, int b, int c, std::string_view text);
// The open recording file back to its start; closed after a last line " "
// (kept, or deleted by its name).
void Rewind_Trace_File();
void Close_Trace_File();
void Close_And_Delete_Trace_File();
// The next recorded line straight into the caller's field (256).
void Read_Trace_File_Line(std::string& line, int& status, int& end);
void Write_Transcript_Key_Tag(int kind, int flag, int i, int j, int mode, std::string_view tag);
// The first count characters of the text (at most 256) as one line.
void Write_Transcript_Line(std::string_view text, int count);
// Text files read line by line; a line comes back as a whole field (512).
void Open_Text_File(std::string_view name, int& status);
void Read_Text_File_Line(std::string& line, int& status, int& end);
// Pictures: shown in an area, shown stretched over the drawing window, and the
// drawing window written out while the image output switches are on.
void Show_Image_File(int a, int b, int ignored, std::string_view name);
void Show_Image_File_Fit(int& picture, int a, int b, int ignored, std::string_view name,
                         int& status);
void Save_Window_Image_File(int a, int b, int& status, std::string_view name);
// The print job's document and page begun under the terminated name.
void Begin_Print_Job_Bridge(std::string_view document, int flags, int& status);
// String number of the running KIRN program into the field (511), followed by
// a NUL; an empty string comes back with length 1.
void Get_Program_String(std::string& text, int number, int& length);
// Panels.
void Set_Panel_Cell_Texts(int panel, std::string_view texts);
void Open_Text_Panel_Bridge(int& panel, int charsPerLine, int lines, int x, int y, int save,
                            std::string_view title);
void Show_Choice_Panel_Bridge(int& panel, int rows, int columns, int firstCell, int charsPerCell,
                              int x, int y, int& choice, std::string_view title);
void Put_Panel_Line_Bridge(int panel, std::string_view text, int column, int line);
void Edit_Panel_Field_Bridge(int panel, int column, int line, std::string& answer, int& length,
                             int& mode);
void Show_Option_Panel_Bridge(int& panel, int rows, int columns, std::string_view cells,
                              int charsPerCell, int x, int y, int& choice, std::string_view title,
                              int hover, int rowMajor, int save, int cellWidth, int cellHeight,
                              int identifier);
