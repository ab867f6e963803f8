/*
 * Instantiates the conversion for int and float alone; 1234.5f comes out as 1.23e+03.
 */
#include "ui/Help.h"

#include <sstream>

namespace Help {

template <typename T>
std::string ToStr(T value) {
    std::ostringstream out;
    out.precision(3);
    out << value;
    return out.str();
}

template std::string ToStr<int>(int value);
template std::string ToStr<float>(float value);

}  // namespace Help
