#pragma once
// The engine's access to INI keys: texts, integers and reals of
// [Miscellaneous] and of any section, of the main INI file or of a named one.
// Texts come as fixed fields (their trailing blanks do not count); results
// are blank-padded to the caller's field.
#include <string>
#include <string_view>

// The value into text (blank-padded to its size; at most size characters are
// read); gives the length read. An empty result is one blank.
int Get_Ini_String(std::string_view section, std::string_view key, std::string_view defaultValue,
                   std::string& text, int size, std::string_view file);
// An all-blank section or key is an empty text: an empty key removes the
// section, an empty value removes the key. Nothing while INI writing is off.
void Put_Ini_String(std::string_view section, std::string_view key, std::string_view value,
                    std::string_view file);

// [Miscellaneous] of the main INI file. A value that does not read as a
// number (or an empty one) keeps the default.
void Get_Misc_Int(std::string_view key, int& value, int defaultValue);
void Get_Misc_Real(std::string_view key, double& value, double defaultValue);
void Put_Misc_Int(std::string_view key, int value);
void Put_Misc_Real(std::string_view key, double value);
void Put_Misc_String(std::string_view key, std::string_view text);
// NormalTermination=1 into [Miscellaneous] of the main INI file.
void Set_Normal_Termination();

// Any section of the main INI file.
void Get_Ini_Int(std::string_view section, std::string_view key, int& value, int defaultValue);
void Put_Ini_Int(std::string_view section, std::string_view key, int value);
void Get_Ini_Real(std::string_view section, std::string_view key, double& value,
                  double defaultValue);
void Put_Ini_Real(std::string_view section, std::string_view key, double value);
// Any section of a named file.
void Get_File_Ini_Int(std::string_view file, std::string_view section, std::string_view key,
                      int& value, int defaultValue);
void Put_File_Ini_Int(std::string_view file, std::string_view section, std::string_view key,
                      int value);
// [KIRN_CONT] of KIRNCONT.INI in the work directory.
void Put_Kirn_Cont_String(std::string_view key, std::string_view text);
void Put_Kirn_Cont_Int(std::string_view key, int value);
// An integer of the window layers' settings file; section and key pass
// through text slots 5 and 6. The default when that file is not there.
void Get_Settings_Int(std::string_view section, std::string_view key, int& value, int defaultValue);
// 1 when [Miscellaneous] NOWRITEPROFILE of the installation's INI file is set.
int Get_Ini_Write_Off();
