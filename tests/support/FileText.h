// Reading a whole file in a test.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

// The bytes of a file, unchanged; empty when it cannot be read.
inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
