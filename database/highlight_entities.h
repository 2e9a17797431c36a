#pragma once
// Options > Highlight Entities: the pens asked in the pen list (mode 64: all
// pens, nothing asked), then the entities drawn with them shown in the
// highlight colour until the user answers.
void Highlight_Entities_Command(int mode);
