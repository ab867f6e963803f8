#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The largest table container read (16 MiB); a larger file, or one that is not a regular file, is refused.
constexpr std::size_t kMaxTableFileBytes = std::size_t{16} << 20;

// Reads the whole file of a table's container name: a name with a slash or backslash is a path,
// any other an asset (high-resolution suffix dropped). False, with data empty, when there is none.
bool ReadTableFile(const std::string& fileName, std::vector<unsigned char>& data);

// The deciphered text of a table's container name (read as ReadTableFile does); false, with text
// empty, when there is none: a missing file is noted as missing, an existing one that cannot be
// read, is empty or fails its container check as refused, with the reason.
bool ReadTableText(const std::string& fileName, std::string& text);
