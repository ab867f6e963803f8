#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "SheetPacker.h"

// Writes a sprite-sheet property list: the "frames" dictionary from frame name to its
// rectangle on the sheet, and the "metadata" naming the sheet's texture file.
struct PlistFrame {
    std::string name;
    PackedRect rect;
};

void WritePlist(std::ostream& out, const std::vector<PlistFrame>& frames, const std::string& textureFile,
                int sheetWidth, int sheetHeight);
