#pragma once
// The chained record writer and reader: chains of a drawing store (or of a
// chain file of its own) are put and taken one word at a time through the
// record buffer of Store_File_State.
#include <string>

// Setting up.
void Reset_Store_Writer(int position);
void Reset_Store_Writer_At(int position, int record);
void Set_Store_Word_Pos(int position);

// Writing: the U family serves the full drawing writer, the V family the
// compact one; they differ only in their failure trace texts.
void UFILBF(int word);
void VFILBF(int word);
void Put_Store_Double_U(double value);
void Put_Store_Double_V(double value);
void Put_Store_Chars_U(int n, const std::string& text);
void Put_Store_Chars_V(int n, const std::string& text);
void UFLBUF();
void VFLBUF();
// The record that follows the current one.
void UCKRWT(int& record);
void Show_Store_Status_Message(int code);

// Reading, family A.
void Read_Chain_Word(int& word);
void Read_Chain_Chars(int n, std::string& text);
void Read_Chain_Chars_From(int n, std::string& text, int& word);
void Read_Chain_Double(double& value);
// Reading, family B.
void Read_Store_Word(int& word);
void Read_Store_Word_At(int& word, int restart);
void Read_Chars4_Words(int n, std::string& text);
void Read_Chars4_Words_From(int n, std::string& text, int& word);
void Read_Store_Real(double& value);

namespace yv::store {
// True once a chain read failed: every later read gives -999. The readers
// of drawing content test it and abandon the load; nothing ends the program.
bool chainReadFailed();

// What made the last chain read fail: the record, and the status of its
// read (0 when the chain ran back into a record it had read already).
struct Chain_Fault {
  int record = 0;
  int status = 0;
};
// The fault of the chain read in hand; record 0 while none failed since the
// read position was last set.
const Chain_Fault& lastChainFault();
// What the fault is, in words for the user ("record 57 lies past the end of
// the file"); "its records do not read as a drawing" when no read failed.
std::string chainFaultText();
}  // namespace yv::store
