#pragma once
// The character sets a host can designate: DEC Special Graphics, UK and US
// ASCII.

// The designation named by the last byte of ESC ( x and its siblings; -1
// for a set we do not have (the designation is left alone then).
int charset_designation(char final_byte);
