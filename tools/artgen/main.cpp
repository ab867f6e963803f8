// artgen: makes the generated part of the data set from the sources in assets/source:
// the sprite sheets (sheets/), the single images (images/), the TMX battle maps with their
// tileset (maps/) and the sounds (sounds/). Deterministic: the same sources give the same files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "FrameCatalogue.h"
#include "FramePainter.h"
#include "ImagePainter.h"
#include "PngFile.h"
#include "SheetBuilder.h"
#include "Synth.h"
#include "TextPainter.h"
#include "TmxWriter.h"
#include "WavFile.h"

namespace fs = std::filesystem;

namespace {
// Returns false so that a caller can report and give up in one return statement.
bool Fail(const std::string& what) {
    std::cerr << "artgen: " << what << "\n";
    return false;
}

// Loads the catalogue once and builds its sheets one after another with a shared painter, stopping
// at the first that fails.
bool MakeSheets(const fs::path& src, const fs::path& out, TextPainter& text, const TileLegend& tiles) {
    FrameCatalogue catalogue;
    std::string error;
    if (!catalogue.Load((src / "frames.txt").string(), error)) return Fail(error);
    FramePainter painter(text, tiles);
    // The directory must exist first, since opening an output file does not create it.
    fs::create_directories(out / "sheets");
    for (const auto& sheet : catalogue.Sheets())
        if (!BuildSheet(catalogue, sheet, painter, (out / "sheets").string())) return Fail("cannot write sheet " + sheet);
    return true;
}

bool MakeImages(const fs::path& src, const fs::path& out, ImagePainter& painter) {
    std::ifstream in(src / "images.txt");
    if (!in) return Fail("cannot read images.txt");
    fs::create_directories(out / "images");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string file, look;
        int w = 0, h = 0;
        Canvas canvas(1, 1);
        // The order matters: Paint runs only when all four words were read, so w and h hold values
        // from the line.
        if (!(words >> file >> look >> w >> h) || !painter.Paint(look, w, h, canvas)) return Fail("bad image: " + line);
        if (!WritePng((out / "images" / file).string(), canvas)) return Fail("cannot write " + file);
    }
    return true;
}

// The world map shows a map picture at 200 × 140 and its neighbours 120 to either side, scaled by
// √(1 − 120/200) and lying above it: a card 144 wide in the middle of the picture keeps each
// neighbour's card off the centre one's.
constexpr int kPictureWidth = 200, kPictureHeight = 140, kCardWidth = 144;

// levelN.txt gives levelN.tmx and the carousel picture mapN.png.
bool MakeMap(const fs::path& source, const fs::path& out, const TileLegend& tiles, ImagePainter& painter) {
    MapSource map;
    std::string error, stem = source.stem().string();
    std::ofstream tmx(out / "maps" / (stem + ".tmx"));
    if (!map.Load(source.string(), error) || !TmxWriter(tiles, map).Write(tmx, error)) return Fail(error);
    std::string number = stem.substr(std::string("level").size());
    Canvas picture = painter.Thumbnail(map, "Battle " + number, kPictureWidth, kPictureHeight, kCardWidth);
    return WritePng((out / "images" / ("map" + number + ".png")).string(), picture) || Fail("cannot write map picture");
}

bool MakeMaps(const fs::path& src, const fs::path& out, const TileLegend& tiles, ImagePainter& painter) {
    fs::create_directories(out / "maps");
    // MakeMap writes its carousel picture here, so the directory is made without relying on
    // MakeImages.
    fs::create_directories(out / "images");
    // Directory order is unspecified, which does not matter because each map goes to files named
    // after its own source.
    for (const auto& entry : fs::directory_iterator(src / "maps"))
        if (entry.path().extension() == ".txt" && !MakeMap(entry.path(), out, tiles, painter)) return false;
    // The TMX files name this image without a folder, so it must lie beside them in maps.
    return WritePng((out / "maps" / TmxWriter::kTilesetImage).string(), painter.Tileset()) || Fail("cannot write tileset");
}

bool MakeSounds(const fs::path& src, const fs::path& out) {
    std::vector<SoundEntry> sounds;
    std::string error;
    if (!Synth::Load((src / "sounds.txt").string(), sounds, error)) return Fail(error);
    fs::create_directories(out / "sounds");
    // The rate used for rendering also goes into the WAV header, so that pitch and length play
    // back as rendered.
    for (const auto& sound : sounds)
        if (!WriteWav((out / "sounds" / sound.file).string(), Synth::Render(sound), Synth::kSampleRate))
            return Fail("cannot write " + sound.file);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: artgen SOURCE_DIR ASSET_DIR   (normally: artgen assets/source assets)\n";
        return 2;
    }
    const fs::path src = argv[1], out = argv[2];
    TileLegend tiles;
    // Fail returns false, which as an exit code would mean success, so the comma replaces it with
    // 1.
    if (!tiles.Load((src / "tiles.txt").string())) return Fail("cannot read tiles.txt"), 1;
    TextPainter text(std::string(TD_DEFAULT_FONT_DIR) + "/LiberationSans-Bold.ttf");
    if (!text.Ok()) return Fail("cannot load the font"), 1;
    ImagePainter images(text, tiles);
    // The steps run in this order and stop at the first failure; files already written stay in
    // place.
    bool ok = MakeSheets(src, out, text, tiles) && MakeImages(src, out, images) && MakeMaps(src, out, tiles, images) &&
              MakeSounds(src, out);
    return ok ? 0 : 1;
}
