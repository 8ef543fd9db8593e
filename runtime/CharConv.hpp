#pragma once

#include <charconv>

namespace tessera {

// Floating-point numbers to and from text, exactly as std::from_chars and std::to_chars do them
// (the general format, the C locale; the shortest text that reads back as the same number).
// Where the C++ library has no floating-point forms of these (the web build's libc++), the
// portable forms below stand in, with the same results.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::to_chars_result ToChars(char* first, char* last, double value);

namespace portable {

// Built on the C library's strtod and snprintf, both correctly rounded.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::to_chars_result ToChars(char* first, char* last, double value);

}  // namespace portable

}  // namespace tessera
