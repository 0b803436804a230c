#pragma once
// Windows-1252 at the file boundary. Bytes the code page leaves undefined (81, 8D, 8F, 90, 9D)
// map to the control characters U+0081 etc. and back, so nothing is lost in a round trip.

#include <string>
#include <string_view>

std::string Win1252NachUtf8(std::string_view bytes);

// Characters outside the code page become '?'. Invalid UTF-8 sequences become '?' too.
std::string Utf8NachWin1252(std::string_view utf8);

// Upper-cases one Windows-1252 byte the way the code page's case mapping does
// (a-z, à-þ except ÷, š, œ, ž, ÿ).
unsigned char Win1252Gross(unsigned char byte);

// Decodes a text file for reading: UTF-8 when it starts with the UTF-8 byte-order mark, UTF-16
// little endian when it starts with FF FE, big endian when it starts with FE FF (the mark is
// dropped in each case); without a mark UTF-8 when the whole file is valid UTF-8 holding at least
// one multi-byte sequence, otherwise Windows-1252. Malformed UTF-8 or UTF-16 after a mark becomes
// U+FFFD, one per bad sequence. Any other encoding (UTF-32 among them) is taken for one of these
// and reads as what it then is.
std::string TextdateiNachUtf8(std::string_view bytes);

// Valid UTF-8 with at least one character beyond ASCII: what Linux editors write, and what a file
// without a byte-order mark is read as. Windows-1252 text with umlauts almost never passes, since
// an umlaut byte alone is no valid sequence; pure ASCII reads the same either way.
bool IstMehrbyteUtf8(std::string_view bytes);

// The same choice of encoding, for a file kept in Windows-1252: brings the bytes into
// Windows-1252 in place (every encoding above takes at least one byte per character, so the text
// never grows). Characters outside the code page and malformed sequences become '?', one per
// character or bad sequence. Returns whether the bytes were in another encoding.
bool TextdateiNachWin1252(std::string& bytes);
