#pragma once
// The number of lines after which a listing in the message window pauses
// for the user (Count_Listing_Line), kept with the display.

namespace yv {
inline constexpr int kDefaultListingPageLength = 20;
int listingPageLength();
// At least 1.
void setListingPageLength(int lines);
// Lowers the page length to the lines of the drawing window: its height
// divided by the character height + 4, at least 1.
void fitListingPageToWindow();
}  // namespace yv
