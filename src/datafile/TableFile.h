#pragma once

#include <string>
#include <vector>

// Reads the whole file of a table's container name: a name with a slash or backslash is a path,
// any other an asset (high-resolution suffix dropped). False, with data empty, when there is none.
bool ReadTableFile(const std::string& fileName, std::vector<unsigned char>& data);
