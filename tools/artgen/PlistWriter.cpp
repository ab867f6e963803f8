/*
 * Writes the property list of a sprite sheet as text, straight to the stream. WritePlist puts out
 * the header, has WriteFrame add one dictionary for each frame in the order given, and closes with
 * the metadata.
 */
#include "PlistWriter.h"

namespace {
std::string Size(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }
// Reuses the pair format of Size for the corner: 1, 2, 3, 4 becomes "{{1,2},{3,4}}".
std::string Rect(int x, int y, int w, int h) { return "{" + Size(x, y) + "," + Size(w, h) + "}"; }

void Entry(std::ostream& out, const char* key, const std::string& value) {
    out << "            <key>" << key << "</key>\n            <string>" << value << "</string>\n";
}

void WriteFrame(std::ostream& out, const PlistFrame& f) {
    const PackedRect& r = f.rect;
    out << "        <key>" << f.name << "</key>\n        <dict>\n";
    // Frames are packed whole and upright, so the offset is zero, rotated is false, and the source
    // size equals the size on the sheet. Trimming or rotating them would mean changing these
    // entries together.
    Entry(out, "frame", Rect(r.x, r.y, r.width, r.height));
    Entry(out, "offset", "{0,0}");
    out << "            <key>rotated</key>\n            <false/>\n";
    Entry(out, "sourceColorRect", Rect(0, 0, r.width, r.height));
    Entry(out, "sourceSize", Size(r.width, r.height));
    out << "        </dict>\n";
}
}  // namespace

void WritePlist(std::ostream& out, const std::vector<PlistFrame>& frames, const std::string& textureFile,
                int sheetWidth, int sheetHeight) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "    <key>frames</key>\n    <dict>\n";
    for (const auto& frame : frames) WriteFrame(out, frame);
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>realTextureFileName</key>\n        <string>" << textureFile << "</string>\n"
        << "        <key>size</key>\n        <string>" << Size(sheetWidth, sheetHeight) << "</string>\n"
        << "        <key>textureFileName</key>\n        <string>" << textureFile << "</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
}
