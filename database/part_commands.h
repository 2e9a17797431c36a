#pragma once
// The two part commands of Symbol > Manage Parts.

// "Copy &DF3 to Part": replaces a part of the working parts file by the
// content of a part file.
void Replace_Part();
// "&Copy Part to DF3": writes the part a picked reference symbol shows as a
// part file.
void Copy_Part_To_DF3();
