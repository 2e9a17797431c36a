#pragma once
// The attribute holder of the import: the attribute records kept for an
// item until the entity it becomes is made.

// The holder point whose attribute chain keeps them; 0 while there is none.
struct Dxf_Attribute_Holder_Record {
  int point = 0;
};
extern Dxf_Attribute_Holder_Record Dxf_Attribute_Holder;

// Every attribute of the holder with a value goes to entity number of the
// class kind.
void Dxf_Copy_Drawing_NGA(int kind, int number, int& status);
// Parks the holder point at the end of the import's read (none is left).
void Dxf_Drop_Drawing_NGA();
