#pragma once
// The built-in toolbox commands by name, each with the glyphs its button
// picture is drawn from.
#include <string>
#include <vector>

struct Button_Recipe {
  std::string command;
  std::string recipe;
};

std::vector<Button_Recipe> buttonRecipes();
