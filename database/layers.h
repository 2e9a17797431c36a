#pragma once
// The layer table: named layers with default pen, colour and line style
// and a state word; the current layer; lookups by name; purging; the
// visibility test of layers; saved on bits; the sorted layer list.
#include <string>

#include "base/fixed_text.h"
#include "database/layer_record.h"
#include "database/paged_store.h"

struct Layer_Table_Record {
  Store_Handle store;
  Store_Handle predefined;  // layers read at start-up
  int count;                // highest layer number in use
  int inHand;               // the layer last looked up, added or selected
  int added;                // 1 added, -1 found
  int current;
  int toUse;                    // the layer symbols being drawn into receive
  int area[yv::layer::kWords];  // the current-layer record area
  yv::FixedChars<32> currentName;
  yv::FixedChars<32> lastName;
  int state[yv::layer::kMaxLayers + 1];
  int used[yv::layer::kMaxLayers + 1];
  int slot[yv::layer::kMaxLayers + 1];  // n while layer n exists, 0 once purged
  yv::FixedChars<yv::layer::kListEntryChars> list[yv::layer::kMaxLayers + 1];
  int listNumbers[yv::layer::kMaxLayers + 1];
  int nameCode[yv::layer::kMaxLayers + 1];  // by layer number
  int listCount;
  char onA[yv::layer::kMaxLayers + 1];
  char onB[yv::layer::kMaxLayers + 1];
  int pendingA, pendingB;
  int pass;       // drawing pass 0, 1 or 2
  int indicator;  // indicator refreshed only while 1
  // 1 while a point or entity is picked: the layer test then takes each
  // layer's own on bit alone. Kept apart from the current-layer area, which
  // every layer selection overwrites from a stored record.
  int pickLayerMode;
  yv::FixedChars<32> prefixes[yv::layer::kMaxPrefixes];
  int prefixCount;
};
extern Layer_Table_Record Layer_Table;

namespace yv {
// A cleared drawing's table: layer 1 from the first predefined layer (or
// "BASIC" with the given pen and line-style code when none was read),
// current and in hand.
void resetLayerTable(int pen = 1, int style = 1);
// Lets the message catalogue show the drawing's and the predefined layers.
void connectLayerText();
}  // namespace yv

void Find_Or_Add_Layer(std::string& name, int mode);
void Define_Layer(int& number, std::string& name, int pen, int styleCode, int colourCode, int on,
                  int background);
int Find_Layer(const std::string& name, int limit);
int Find_Layer_By_Words(const int* words, int limit);
int Layer_Number_Of(const std::string& name);
void Get_Layer_Fields(int& number, std::string& name, int& pen, int& styleCode, int& colourCode,
                      int& on, int& background);
int Current_Layer();
void Set_Current_Layer(int layerWord);
void Select_Layer(int n, int mode, int& status);
void Set_Layer_State_By_Name(std::string& name, int on);
int Set_Layer_State_If_Changed(int n, int value);
void Set_Layer_State_Word(int n, int state);
// The layer record's state word and the state table (bit 0 on).
inline void Set_Layer_State(int n, int state) { Set_Layer_State_Word(n, state); }
void Append_Layer_Record();
int Layer_State(int n);
void Set_All_Layers_Flag(int v);
void Set_All_Background_Flags(int v);
int Any_Background_Layer();
void Save_Layer_On_Flags();
void Save_Layer_On_Flags_Pending();
void Apply_All_Layers();
void Restore_Saved_On_Flags();
void Save_Layer_On_Flags_B();
void Restore_Saved_On_Flags_B();
void Save_Layer_On_Flag(int n);
void Restore_Layer_On_Flag(int n);
void Save_Layer_On_Flag_B(int n);
void Restore_Layer_On_Flag_B(int n);
void Build_Layer_List(int& count, int& position);
void Current_Layer_List_Position(int& position);
int Count_Layers();
void Purge_Layers(int mode);
int Purge_Layer(int slot, int mode);
void Purge_Command(int mode);
int Map_Code_12(int c);
int Unmap_Code_12(int c);
void Refresh_Layer_Indicator();
void Suspend_Layer_Indicator(int mode);
void Note_Layer_Prefix(const std::string& name);
void Layer_Name_Code(int entry, int& code);
void Refresh_After_Layer_Change();
void Release_Held_Copies();
