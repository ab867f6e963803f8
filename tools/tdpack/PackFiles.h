#pragma once

#include <string>
#include <vector>

// Outcome of one pack or unpack: exit code 0 or 1, and the one-line reason on failure.
struct PackResult {
    int code = 0;
    std::string error;
};

// Writes the container of the text file in to out, padding zero, under the 8-byte key.
PackResult PackFile(const std::string& in, const std::string& out, const unsigned char* key);

// Writes the text of the container in to out under the 8-byte key; writes nothing when invalid.
PackResult UnpackFile(const std::string& in, const std::string& out, const unsigned char* key);
