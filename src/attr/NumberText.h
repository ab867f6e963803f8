// Number formatting of the description texts.
#pragma once

#include <sstream>
#include <string>

namespace Globaldef {

// Writes a number as a default-formatted output stream does (floats: six significant digits).
template <typename T>
std::string NumberText(T v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Floats are written as doubles, the way a stream writes a promoted float.
inline std::string NumberText(float v) { return NumberText<double>(static_cast<double>(v)); }

}  // namespace Globaldef
