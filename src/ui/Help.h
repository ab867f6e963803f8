// Number-to-text conversion of the screens' read-outs.
#pragma once

#include <string>

namespace Help {

// The value written by a text stream of precision 3 (ints in full, floats with three significant digits).
template <typename T>
std::string ToStr(T value);

extern template std::string ToStr<int>(int value);
extern template std::string ToStr<float>(float value);

// The arguments printed as printf prints them with the format, however long the text.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Help
