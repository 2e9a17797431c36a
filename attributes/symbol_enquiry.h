#pragma once
// Inquire > Symbol: reports of picked symbols, reference symbols and
// bitmaps, and the tables of symbol usage, held drawings and bitmaps.

// Item 1 symbols, 3 reference symbols, 4 bitmaps; any other the tables.
void Symbol_Enquiry(int item);
