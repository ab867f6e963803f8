#pragma once

#include <string>
#include <vector>

namespace fund {

// False for the four blanks (space, tab, line feed, carriage return), true for every other byte.
bool IsNotSpace(char c);

}  // namespace fund

// The string without its leading and trailing blanks.
std::string Trim(const std::string& text);

// Fills pieces with the trimmed non-empty pieces of text between separators; returns their number.
int Split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
