#pragma once
#include <vector>

// Places rectangles on a sheet of fixed width in shelves, tallest first, with a gap between
// neighbours so that sampling never bleeds into the next frame.
struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class SheetPacker {
public:
    static constexpr int kGap = 2;

    // Returns one placement per size, in the order given; sheetWidth and sheetHeight are set
    // to the sheet that holds them all.
    static std::vector<PackedRect> Pack(const std::vector<PackedRect>& sizes, int& sheetWidth, int& sheetHeight);
};
