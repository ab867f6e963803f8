/*
 * Fills shelves from left to right and opens a new one below when a rectangle no longer fits,
 * working tallest first but storing each result at its input index.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <numeric>

std::vector<PackedRect> SheetPacker::Pack(const std::vector<PackedRect>& sizes, int& sheetWidth, int& sheetHeight) {
    sheetWidth = 1024;
    // Wide enough for the widest rectangle: 1100 pixels gives 1102.
    for (const auto& s : sizes) sheetWidth = std::max(sheetWidth, s.width + kGap);
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
    std::vector<PackedRect> placed(sizes.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const PackedRect& s = sizes[i];
        if (x + s.width + kGap > sheetWidth) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        // Half the gap on each side, so neighbours stand 2 pixels apart and the sheet's edge 1
        // pixel away.
        placed[i] = PackedRect{x + kGap / 2, y + kGap / 2, s.width, s.height};
        x += s.width + kGap;
        shelf = std::max(shelf, s.height + kGap);
    }
    sheetHeight = y + shelf;
    return placed;
}
