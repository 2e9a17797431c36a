#pragma once
// Stand-ins for services of neighbouring generators this generator calls
// before they are joined.

// 1 while a surfaces command is building the entity being drawn (the
// building switch of the ruled surfaces' division state), else 0.
int Compound_Entity_Building();
