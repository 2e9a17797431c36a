#pragma once
// Small engine services: packing of characters and halves into words,
// copying and swapping.
#include <string>

// Four characters in one word: the word's bytes in memory order are the
// characters in text order. A word 0 stands for four blanks.
int Pack_Chars4(const std::string& text);
void Chars4_To_Words(int n, int* words, const std::string& text);
void Words_To_Chars4(int n, const int* words, std::string& text);

// Two 16-bit halves: low half in bits 0-15, high half in bits 16-31.
void Split_Halves(int word, int& low, int& high);
void Split_Halves_Unsigned(int word, int& low, int& high);
void Split_Low_Signed(int word, int& low, int& high);
void Split_High_Signed(int word, int& high, int& low);
void Join_Halves(int& word, int low, int high);
void Join_Halves_2(int& word, int low, int high);
void Set_High_Half(int& word, int half, int source);

// Text style code: two bytes, each a low nibble and a high nibble stored as
// value - 1; 65535 reads as 0.
void Split_Code_Nibbles(int code, int* lows, int* highs);
void Pack_Text_Style(int& code, const int* lows, const int* highs);

// Copies source characters i..j (1-based) into target positions k..l,
// stopping when either range ends, and blanks the rest of k..l.
void Copy_Chars_Padded(std::string& target, int k, int l, const std::string& source, int i, int j);

void Swap_Ints(int& a, int& b);
void Swap_Doubles(double& a, double& b);
void Swap_Int_Arrays(int n, int* a, int* b);
void Swap_Double_Arrays(int n, double* a, double* b);
void Swap_Texts_256(std::string& a, std::string& b);
// Removes v from among values 1..n-1 (later values move up) and stores v
// as value n (values[0] is value 1).
void Move_To_End(int* values, int v, int n);
void Rotate_2D(double& x, double& y, double sine, double cosine);
void Get_Scale_Values(double& displaySize, double& sizeFactor, double& baseScale,
                      double& drawingScale);
