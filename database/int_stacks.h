#pragma once
// Two integer stacks on which routines save words around nested work:
// stack A for every subsystem, stack B for nested symbol instances.
#include <vector>

namespace yv::stacks {
inline constexpr int kStartCapacityA = 4096;
inline constexpr int kGrowthA = 4096;
inline constexpr int kHeadroomA = 1000;
inline constexpr int kStartCapacityB = 2048;
inline constexpr int kMinGrowthB = 2048;
inline constexpr int kStartDepth = 20;
}  // namespace yv::stacks

struct Int_Stacks_Record {
  std::vector<int> a;
  int depthA;
  std::vector<int> b;
  int depthB;
};
extern Int_Stacks_Record Int_Stacks;

void Init_Int_Stacks();
void Free_Int_Stacks();
void Push_Int(int value);
void Save_Int(int value);
void Pop_Int(int& value);
void Restore_Int(int& value);
void Push_Ints(const int* values, int n);
void Pop_Ints(int* values, int n);
void Push_Double(double x);
void Pop_Double(double& x);
void Drop_Ints(int n);
void Push_Words_B(const int* values, int n);
void Pop_Words_B(int* values, int n);
