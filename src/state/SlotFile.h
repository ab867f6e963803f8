// The byte layout of a slot file: 5,900 bytes, records little-endian in the file's order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CGStorageData;

namespace SlotFile {

constexpr size_t kSize = 5900;
constexpr int kSlots = 3;

// The file name of slot 1..3 in the writable directory: "Save1.dat" to "Save3.dat".
std::string FileName(int slot);

// The whole file image of the slot's records behind the current header.
std::vector<uint8_t> Encode(const CGStorageData& slot);

// Reads an image into the slot's records in file order; false when it is short or not a save slot.
// A file of another version fills money and inventory and gives every other record its new-game value.
bool Decode(const uint8_t* data, size_t size, CGStorageData& slot);

}  // namespace SlotFile
