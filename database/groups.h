#pragma once
// Named groups: group records (Current_Records group area) and their
// 8-character names, record n of each for group n.
#include <string>

void Load_Group(int n);
void Put_Group(int n);
void Get_Group_Name(std::string& name, int n);
void Put_Group_Name(int n, const std::string& name);
