#pragma once
// The stepping form of the delete commands: every shown entity of a kind is
// offered blinking, from the highest number down, for the user to accept or
// skip.

// The next entity of class cls below n that the user accepts (key 1), or
// the one at which the user ended (key 3 or more); below first when none
// is left (key 3 then). shown(m) says whether entity m may be offered.
int Step_To_Deletion_Candidate(int n, int first, int cls, bool (*shown)(int), int& key);
