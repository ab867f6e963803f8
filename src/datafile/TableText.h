#pragma once

#include <string>
#include <vector>

// The text of a table file's bytes, deciphering data in place: a size that is not a multiple
// of 8 is read as plain text; a container that fails its check gives "" (with what is wrong in
// `why` when given); text ends at a zero byte.
std::string TableText(std::vector<unsigned char>& data, std::string* why = nullptr);
