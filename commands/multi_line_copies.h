#pragma once
// Parallel offset copies of one entity as a multi-line, in the three forms
// of the multi-line tools: the entity, the count of copies and their
// spacing; flag and the two spare words are 0 for every caller today.
void Multi_Line_From_Entity(int flag, int entity, int count, double spacing, int spare1,
                            int spare2);
void Multi_Line_From_Entity_2(int flag, int entity, int count, double spacing, int spare1,
                              int spare2);
void Multi_Line_From_Entity_3(int flag, int entity, int count, double spacing, int spare1,
                              int spare2);
