// The accelerators of the main window, with the commands they choose. Every
// key a menu label shows behind its tab is here; Alt+Backspace, Ctrl+Insert
// and Shift+Insert are further keys for Undo, Copy and Paste.
#include "shell/menu_accelerators.h"

namespace yv {

namespace {

using A = Menu_Accelerator;

constexpr Menu_Accelerator kTable[] = {
    {A::ctrl, "N", 0, 100},        {A::ctrl, "O", 0, 101},  {A::ctrl, "S", 0, 107},
    {A::ctrl, "W", 0, 112},        {A::alt, "O", 0, 113},   {A::alt, "B", 0, 114},
    {A::alt, "R", 0, 115},         {A::ctrl, "H", 0, 124},  {A::ctrl, "7", 0, 129},
    {A::ctrl, "8", 0, 130},        {A::ctrl, "M", 0, 133},  {A::ctrl, "B", 0, 134},
    {A::ctrl, "F", 0, 135},        {A::ctrl, "3", 0, 139},  {A::ctrl, "2", 0, 142},
    {A::ctrl, "P", 0, 177},        {A::alt, "F4", 0, 185},  {A::ctrl, "Z", 0, 186},
    {A::alt, "Backspace", 0, 186}, {A::ctrl, "A", 0, 187},  {A::none, "Del", 0, 190},
    {A::ctrl, "G", 0, 193},        {A::ctrl, "I", 0, 241},  {A::ctrl, "C", 0, 250},
    {A::ctrl, "Insert", 0, 250},   {A::ctrl, "V", 0, 251},  {A::shift, "Insert", 0, 251},
    {A::ctrl, "L", 0, 283},        {A::alt, "N", 0, 432},   {A::alt, "Z", 0, 525},
    {A::alt, "X", 0, 527},         {A::alt, "I", 0, 530},   {A::alt, "W", 0, 531},
    {A::alt, "Y", 0, 533},         {A::alt, "K", 0, 539},   {A::none, "", '{', 561},
    {A::none, "", '}', 562},       {A::ctrl, "0", 0, 563},  {A::alt, "9", 0, 574},
    {A::alt, "1", 0, 605},         {A::alt, "2", 0, 606},   {A::alt, "3", 0, 607},
    {A::alt, "4", 0, 608},         {A::alt, "5", 0, 609},   {A::ctrl, "T", 0, 618},
    {A::alt, "G", 0, 647},         {A::none, "", '@', 663}, {A::ctrl, "D", 0, 667},
};

}  // namespace

std::span<const Menu_Accelerator> menuAccelerators() { return kTable; }

}  // namespace yv
