// The single images, digit atlases, sheets and sounds are in the asset directory and valid.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AssetAudit.h"
#include "engine/TextureCache.h"

namespace {

// ok separates a failed read from a real size, as width and height stay 0 on failure.
struct PngSize {
    bool ok = false;
    unsigned width = 0, height = 0;
};

PngSize ReadPngSize(const std::string& name) {
    eng::Size size;
    if (!eng::TextureCache::readPngSize(audit::AssetPath(name), size)) return {};
    return PngSize{true, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height)};
}

// Starts at the highest byte and shifts down to the lowest: bytes 10 27 00 00 in hex give 0x2710,
// which is 10000. The caller must make sure that four bytes are there.
uint32_t Le32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Seconds of sound in a PCM WAVE file, or a negative number when it is not one.
double WavSeconds(const std::string& name) {
    std::ifstream in(audit::AssetPath(name), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length test comes first, so both tags can be compared within the 12-byte header.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return -1;
    uint32_t byteRate = 0;
    // Each chunk has a four-byte tag, a four-byte size and then its content; the walk ends when no
    // full chunk header is left.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = Le32(bytes, at + 4);
        // A chunk that claims more bytes than the file holds marks it as cut short, and the reads
        // below rely on this check.
        if (at + 8 + size > bytes.size()) return -1;
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            // The four bytes read hold the format tag and, above it, the channel count. Stereo PCM
            // reads as 0x00020001, and the mask leaves 1.
            if ((Le32(bytes, at + 8) & 0xFFFF) != 1) return -1;  // PCM
            byteRate = Le32(bytes, at + 16);
        } else if (bytes.compare(at, 4, "data") == 0) {
            // 88200 bytes at 44100 bytes a second are 2 seconds. The rate is still 0 if no format
            // chunk came before the sound, and the file is then refused.
            return byteRate ? static_cast<double>(size) / byteRate : -1;
        }
        // Chunks of odd size are followed by a padding byte: size 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return -1;
}

}  // namespace

TEST(AssetFiles, ImagesHaveTheSizesTheirScreensLayOut) {
    struct Case {
        std::string file;
        unsigned width, height;
    };
    std::vector<Case> cases = {{"Default.png", 320, 480}, {"background.png", 480, 320}};
    for (int battle = 1; battle <= audit::kBattles; ++battle) cases.push_back({"map" + std::to_string(battle) + ".png", 200, 140});
    for (const auto& c : cases) {
        PngSize size = ReadPngSize(c.file);
        ASSERT_TRUE(size.ok) << c.file << " is missing or not a PNG";
        EXPECT_EQ(size.width, c.width) << c.file;
        EXPECT_EQ(size.height, c.height) << c.file;
    }
}

TEST(AssetFiles, DigitAtlasesHoldGlyphsFromThePointUpToTheLetters) {
    // The price labels show "max" and values such as "25i", so the glyphs run at least to 'x'.
    struct Case {
        const char* file;
        unsigned glyphWidth, glyphHeight;
    };
    for (const Case& c : {Case{"label.png", 10, 20}, Case{"label_s.png", 7, 14}}) {
        PngSize size = ReadPngSize(c.file);
        ASSERT_TRUE(size.ok) << c.file;
        EXPECT_EQ(size.height, c.glyphHeight) << c.file;
        EXPECT_EQ(size.width % c.glyphWidth, 0u) << c.file;
        // From '.' (46) to 'x' (120) are 75 glyphs, so label.png must be at least 750 pixels wide
        // and label_s.png at least 525.
        EXPECT_GE(size.width / c.glyphWidth, static_cast<unsigned>('x' - '.' + 1)) << c.file;
    }
}

TEST(AssetFiles, SheetsParticleTexturesAndTilesetArePictures) {
    for (const char* file : {"char.png", "magic.png", "shop.png", "intro.png", "snow.png", "rain.png", "star.png",
                             "tileset.png"})
        EXPECT_TRUE(ReadPngSize(file).ok) << file;
    // This only shows that the files open; their content is parsed by the frame tests.
    for (const char* plist : {"char.plist", "magic.plist", "shop.plist", "intro.plist"})
        EXPECT_TRUE(std::ifstream(audit::AssetPath(plist)).good()) << plist;
}

TEST(AssetFiles, SoundsAreShortPcmWaves) {
    for (const char* file : {"click.wav", "messagebox.wav", "star.wav", "machinegun.wav", "tank.wav", "missile.wav",
                             "freeze.wav", "bomb.wav", "flame.wav", "blow.wav", "startmusic.wav"}) {
        const double seconds = WavSeconds(file);
        // The -1 for a missing or unsuitable file fails here as well, as does a wave with no sound
        // in it.
        EXPECT_GT(seconds, 0.0) << file << " is missing or not a PCM wave";
        EXPECT_LE(seconds, 10.0) << file;
    }
}
