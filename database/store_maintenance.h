#pragma once
// The store maintenance commands of the File menu's options (delete, swap,
// clean and list the entries of a drawing store).

// Deletes an entry, chosen by the user, of the sub-drawing (2) or drawing
// (1) directory of a drawing store (0: the store's own choice).
void Delete_Store_Entry(int directory);
// Swaps two entries, chosen by the user, of the sub-drawing (2) or drawing
// (1) directory of a drawing store.
void Swap_Store_Entries(int directory);
// Reorganises the records of a drawing store.
void Clean_Store_File();
// Lists both directories of a chosen drawing store in the message window.
void List_Store_Directory();
