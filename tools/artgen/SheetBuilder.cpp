/*
 * Paints the catalogue's frames for one sheet, packs their sizes, pastes each picture at its place
 * and writes the plist and the PNG; pictures, frames, sizes and placements share one index
 * throughout.
 */
#include "SheetBuilder.h"

#include <fstream>

#include "PlistWriter.h"
#include "PngFile.h"
#include "SheetPacker.h"

bool BuildSheet(const FrameCatalogue& catalogue, const std::string& sheet, FramePainter& painter,
                const std::string& outDir) {
    std::vector<Canvas> pictures;
    std::vector<PlistFrame> frames;
    std::vector<PackedRect> sizes;
    for (const auto& frame : catalogue.Frames()) {
        if (frame.sheet != sheet) continue;
        pictures.push_back(painter.Paint(frame));
        frames.push_back(PlistFrame{frame.name, {}});
        sizes.push_back(PackedRect{0, 0, frame.width, frame.height});
    }
    int width = 0, height = 0;
    std::vector<PackedRect> placed = SheetPacker::Pack(sizes, width, height);
    Canvas atlas(width, height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        atlas.Paste(pictures[i], placed[i].x, placed[i].y);
        // The rectangle left empty above is filled now, as its place is known only after packing.
        frames[i].rect = placed[i];
    }
    std::ofstream plist(outDir + "/" + sheet + ".plist");
    WritePlist(plist, frames, sheet + ".png", width, height);
    // The PNG is not written when the plist stream has failed.
    return static_cast<bool>(plist) && WritePng(outDir + "/" + sheet + ".png", atlas);
}
