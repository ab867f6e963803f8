/*
 * Draws a node tree into an image in software, pixel by pixel, from the node's own data rather
 * than from a graphics device. The tree is walked in drawing order, and each visible node is
 * matched by type, then painted by mapping picture pixels back into its local space or by placing
 * glyphs and lines directly. World y runs up while image rows run down, so nearly every step flips
 * y against the picture height. Decoded pictures and font faces are cached for the life of the
 * object, failures included, whereas the list of missing pictures starts afresh with each render.
 */
#include "engine/FrameShot.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/AtlasLabel.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/DrawRecord.h"
#include "engine/FileUtils.h"
#include "engine/FreeTypeMetrics.h"
#include "engine/ParticleEmitter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TextureCache.h"
#include "engine/TileLayer.h"
#include "engine/Utf8.h"

namespace eng {

namespace {

// Adding 127 before the division rounds to the nearest value: 200 by 128 gives 25727 / 255 = 100.
// A factor of 255 leaves v unchanged, so a white tint and full opacity cost no precision.
uint8_t scaled(uint8_t v, uint8_t by) { return static_cast<uint8_t>((v * by + 127) / 255); }

// A sample tinted by the node's colour and faded by its opacity.
Color4 tinted(Color4 c, const Node& node) {
    const Color3 tint = node.color();
    return {scaled(c.r, tint.r), scaled(c.g, tint.g), scaled(c.b, tint.b), scaled(c.a, node.opacity())};
}

// Paints every pixel whose centre lies inside the node's local rectangle (0, 0, w, h) with
// sample(local x, local y) (local y up), blended over what is there.
template <class Sample>
void paint(Image& out, const Transform& toWorld, float w, float h, Sample sample) {
    if (w <= 0 || h <= 0) return;
    const float det = toWorld.a * toWorld.d - toWorld.b * toWorld.c;
    // A node squashed to a line or a point covers no area, and its transform has no usable inverse
    // for the mapping below.
    if (std::fabs(det) < 1e-6f) return;
    const Point corners[4] = {toWorld.apply({0, 0}), toWorld.apply({w, 0}), toWorld.apply({0, h}), toWorld.apply({w, h})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    // A turned rectangle can have any of its corners outermost, so all four set the bounds.
    for (const Point& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const int height = out.height();
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(out.width() - 1, static_cast<int>(std::ceil(maxX)));
    // The highest world y becomes the first row: at height 100, maxY 30 gives row 70. Clamping to
    // the picture leaves y0 > y1 or x0 > x1 for a node wholly outside, and the loops then do
    // nothing.
    const int y0 = std::max(0, static_cast<int>(std::floor(height - maxY))), y1 = std::min(height - 1, static_cast<int>(std::ceil(height - minY)));
    const Transform toLocal = toWorld.inverse();
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            // Going from pixels back to local space visits each pixel once, so scaling up leaves
            // no holes. The 0.5 takes the pixel's centre: row 0 of a picture 100 high lies at
            // world y 99.5.
            const Point local = toLocal.apply({px + 0.5f, height - (py + 0.5f)});
            // The far edges are excluded, so two rectangles sharing an edge do not both paint a
            // pixel centred on it, and samplers can count on x < w and y < h.
            if (local.x < 0 || local.y < 0 || local.x >= w || local.y >= h) continue;
            out.blend(px, py, sample(local.x, local.y));
        }
}

// One pixel-wide line between two world points.
void line(Image& out, Point a, Point b, Color4 c) {
    const int height = out.height();
    const float dx = b.x - a.x, dy = b.y - a.y;
    // One step per pixel along the longer axis leaves no gaps: from (0, 0) to (3, 1) takes 3 steps
    // and 4 points. The minimum of 1 prevents a division by zero when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        out.blend(static_cast<int>(std::floor(a.x + dx * t)), static_cast<int>(std::floor(height - (a.y + dy * t))), c);
    }
}

// A fixed number in [-1, 1] for particle `k`'s variance number `j`: shots of a frame repeat.
float spread(int k, int j) {
    // Unsigned arithmetic wraps by definition, so the hash is repeatable. Without j + 1, particle
    // 0's number 0 would hash to 0, which the mixing below cannot change.
    uint32_t h = static_cast<uint32_t>(k) * 2654435761u ^ static_cast<uint32_t>(j + 1) * 40503u;
    h ^= h >> 15, h *= 2246822519u, h ^= h >> 13, h *= 3266489917u, h ^= h >> 16;
    // The remainder runs from 0 to 20000, so 0 maps to -1, 10000 to 0 and 20000 to 1.
    return static_cast<float>(h % 20001u) / 10000.0f - 1.0f;
}

// Whether the transform turns its node: then pictures are sampled between their texels, so that
// no thin stroke falls between the screen's pixels.
bool turned(const Transform& t) { return std::fabs(t.b) > 1e-4f || std::fabs(t.c) > 1e-4f; }

// The texels around a point (texel units, texel centres at whole numbers plus one half) weighted by
// their nearness, in premultiplied alpha so that transparent texels lend no colour.
template <class Texel>
Color4 bilinear(float u, float v, Texel texel) {
    // Texel centres lie at halves, so the shift makes the floor pick the left and upper
    // neighbours. For u = 2.75, fu is 2.25: texel 2 weighs 0.75 and texel 3 weighs 0.25.
    const float fu = u - 0.5f, fv = v - 0.5f;
    const int u0 = static_cast<int>(std::floor(fu)), v0 = static_cast<int>(std::floor(fv));
    const float wu = fu - u0, wv = fv - v0;
    float r = 0, g = 0, b = 0, a = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const Color4 c = texel(u0 + i, v0 + j);
            // Multiplying by alpha here is what keeps the colour of transparent texels out of the
            // sums; the division by a at the end undoes it. Halfway between opaque red and a
            // transparent texel, the result is still full red, with alpha 128.
            const float w = (i ? wu : 1 - wu) * (j ? wv : 1 - wv) * c.a;
            r += w * c.r, g += w * c.g, b += w * c.b, a += w;
        }
    // With no alpha among the four texels there is no colour to recover, and the division below
    // would be by zero.
    if (a <= 0) return {0, 0, 0, 0};
    auto byte = [](float x) { return static_cast<uint8_t>(std::lround(std::clamp(x, 0.0f, 255.0f))); };
    return {byte(r / a), byte(g / a), byte(b / a), byte(a)};
}

// Turns a colour part from 0..1 into a byte. The clamp matters because variance can push a part
// outside that range, where the cast would not give a usable byte.
uint8_t unit(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The particles an emitter has alive at its age, each born at a steady rate from the emission's
// start and moving from birth without a per-frame state: the texture at the particle's size, tinted
// by its colour, in the emitter's space.
template <class Draw>
void eachParticle(const ParticleEmitter& emitter, Draw draw) {
    constexpr int kMostDrawn = 4000;
    const ParticleParam& p = emitter.params();
    // No particle can outlive the base life plus the full variance, so this bounds how far back
    // births need to be searched.
    const float age = emitter.age(), longest = p.life + std::fabs(p.lifeVar);
    // Without an explicit rate, the total is spread over one lifetime: 100 particles living 2
    // seconds make 50 per second. The small floor avoids dividing by a zero life.
    const float rate = p.emissionRate > 0 ? p.emissionRate : p.totalParticles / std::max(p.life, 1e-3f);
    if (rate <= 0 || longest <= 0) return;
    // A negative duration means emission without end. Otherwise births stop at the duration, while
    // particles already born live on.
    const float emitted = p.duration < 0 ? age : std::min(age, p.duration);
    const int last = static_cast<int>(std::floor(emitted * rate));
    // Skips particles that must be dead and bounds the work for very high rates by keeping the
    // newest. At age 10, longest 3 and rate 50, last is 500 and first is 350.
    const int first = std::max({0, static_cast<int>(std::floor((age - longest) * rate)), last - kMostDrawn});
    for (int k = first; k <= last; ++k) {
        // Particle k is born at k / rate, so at rate 50 and age 10, number 450 was born at 9 and
        // is 1 second old. Its life varies individually, so some in the window are already gone
        // and are skipped.
        const float life = p.life + p.lifeVar * spread(k, 0), t = age - k / rate;
        if (life <= 0 || t < 0 || t >= life) continue;
        const float u = t / life;
        const float dir = (p.angle + p.angleVar * spread(k, 1)) * 3.14159265f / 180;
        // Position comes straight from the age, with no simulation steps: constant acceleration
        // adds half of a·t². The radial acceleration is applied along the launch direction,
        // gravity separately along both axes.
        const float speed = p.speed + p.speedVar * spread(k, 2), reach = speed * t + p.radialAccel * t * t / 2;
        const Point at{p.sourcePosition.x + p.positionVar.x * spread(k, 3) + std::cos(dir) * reach + p.gravity.x * t * t / 2,
                       p.sourcePosition.y + p.positionVar.y * spread(k, 4) + std::sin(dir) * reach + p.gravity.y * t * t / 2};
        const float start = p.startSize + p.startSizeVar * spread(k, 5);
        // A negative end size means the particle keeps its own start size, variance included.
        const float end = p.endSize < 0 ? start : p.endSize + p.endSizeVar * spread(k, 6);
        // Blends from a varied start to a varied end by the share u of life passed. Each call uses
        // up variance numbers j and j + 1, so the calls below step by two, from 7 to 14, clear of
        // the numbers 0 to 6 used above.
        auto mix = [&](float a, float av, float b, float bv, int j) {
            const float from = a + av * spread(k, j), to = b + bv * spread(k, j + 1);
            return from + (to - from) * u;
        };
        const Color4 colour{unit(mix(p.startColor.r, p.startColorVar.r, p.endColor.r, p.endColorVar.r, 7)),
                            unit(mix(p.startColor.g, p.startColorVar.g, p.endColor.g, p.endColorVar.g, 9)),
                            unit(mix(p.startColor.b, p.startColorVar.b, p.endColor.b, p.endColorVar.b, 11)),
                            unit(mix(p.startColor.a, p.startColorVar.a, p.endColor.a, p.endColorVar.a, 13))};
        const float size = start + (end - start) * u;
        if (size > 0 && colour.a > 0) draw(at, size, colour);
    }
}

}  // namespace

// FreeType faces by file, opened on first use; rasterises lines of text into coverage masks.
struct FrameShot::Fonts {
    // Null when FreeType could not start; each open() then yields null and labels draw nothing.
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;  // null: could not be opened

    Fonts() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    // Faces belong to the library, so they are released first; ending the library destroys
    // whatever faces it still has, and releasing them afterwards would touch freed memory.
    ~Fonts() {
        for (auto& entry : faces)
            if (entry.second) FT_Done_Face(entry.second);
        if (library) FT_Done_FreeType(library);
    }
    FT_Face open(const std::string& file) {
        auto found = faces.find(file);
        if (found != faces.end()) return found->second;
        FT_Face face = nullptr;
        if (!library || FT_New_Face(library, file.c_str(), 0, &face) != 0) face = nullptr;
        // A failure is stored as null too, so a missing font file is tried only once.
        return faces[file] = face;
    }
    // Takes the file name from the shared text metrics, so the name-to-file rule is the same as
    // for measuring. When that file cannot be opened, the one for Arial stands in.
    FT_Face face(const std::string& fontName) {
        FreeTypeMetrics& metrics = FreeTypeMetrics::standard();
        if (FT_Face f = open(metrics.fontFile(fontName))) return f;
        return open(metrics.fontFile("Arial"));
    }
    // The face of the label at its size, or null when it cannot be drawn.
    FT_Face sized(const TextLabel& label) {
        // The face is shared by all labels using the same file, and its pixel size is part of its
        // state. It must therefore be set again for each label before any glyph is loaded.
        FT_Face f = face(label.fontName());
        if (!f || label.fontSize() <= 0 || FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(std::lround(label.fontSize()))) != 0)
            return nullptr;
        return f;
    }
    // Splitting bytes before decoding is sound because a newline byte never occurs inside a longer
    // UTF-8 sequence. An empty string gives one empty line, and a blank line keeps its place in
    // the layout.
    static std::vector<std::u32string> lines(const TextLabel& label) {
        std::vector<std::string> split(1);
        for (char ch : label.string()) {
            if (ch == '\n')
                split.emplace_back();
            else
                split.back().push_back(ch);
        }
        std::vector<std::u32string> decoded;
        for (const std::string& line : split) decoded.push_back(decodeUtf8(line));
        return decoded;
    }
    // Unhinted advances, as the label was measured: a line fills its box and no more.
    static float advance(FT_Face f) { return static_cast<float>(f->glyph->linearHoriAdvance) / 65536.0f; }
    // Glyphs that fail to load add nothing, matching layOut, which skips them; otherwise lines
    // would be off centre. Each load replaces the face's current glyph.
    static float width(FT_Face f, const std::u32string& text) {
        float width = 0;
        for (char32_t c : text)
            if (FT_Load_Char(f, c, FT_LOAD_NO_HINTING) == 0) width += advance(f);
        return width;
    }
    // Calls place(glyph, pen x, baseline) for each glyph of the label in a w-wide box, each line
    // centred, the baseline counted down from the box's top; place loads the glyph itself.
    template <class Place>
    static void layOut(FT_Face f, const TextLabel& label, int w, Place place) {
        // The height is in font design units: 2400 units at 2000 per em and size 20 give 24
        // pixels.
        const float lineHeight = static_cast<float>(f->height) * label.fontSize() / f->units_per_EM;
        // FreeType gives the ascender in 64ths of a pixel.
        const int ascender = static_cast<int>(f->size->metrics.ascender >> 6);
        const std::vector<std::u32string> text = lines(label);
        for (std::size_t n = 0; n < text.size(); ++n) {
            float penX = (w - width(f, text[n])) / 2;
            // Rounding the product for each line, rather than adding up a rounded height, keeps
            // the error from growing: at 23.4 per line, the offsets are 0, 23 and 47.
            const int baseline = static_cast<int>(std::lround(n * lineHeight)) + ascender;
            for (char32_t c : text[n]) {
                if (FT_Load_Char(f, c, FT_LOAD_NO_HINTING) != 0) continue;
                // Must be read before place(), which loads the glyph again into the same slot. The
                // pen stays fractional, so rounding does not build up along the line.
                const float step = advance(f);
                place(c, penX, baseline);
                penX += step;
            }
        }
    }
    // Coverage (0..255) of the text over a w × h mask, row 0 at the top, each line centred.
    std::vector<uint8_t> mask(const TextLabel& label, int w, int h) {
        std::vector<uint8_t> cover(static_cast<std::size_t>(w) * h, 0);
        FT_Face f = sized(label);
        // Without a usable face the mask stays all zero, so the label is invisible rather than an
        // error.
        if (!f) return cover;
        layOut(f, label, w, [&](char32_t c, float penX, int baseline) {
            if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return;
            const FT_Bitmap& bm = f->glyph->bitmap;
            const int originX = static_cast<int>(std::lround(penX));
            for (unsigned row = 0; row < bm.rows; ++row)
                for (unsigned col = 0; col < bm.width; ++col) {
                    const int x = originX + f->glyph->bitmap_left + static_cast<int>(col);
                    // bitmap_top counts up from the baseline to the bitmap's first row: baseline
                    // 15 and top 11 put that row at 4.
                    const int y = baseline - f->glyph->bitmap_top + static_cast<int>(row);
                    // Bearings, or a line wider than its box, can carry a glyph past the mask;
                    // those pixels are cut off.
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    uint8_t& dst = cover[static_cast<std::size_t>(y) * w + x];
                    // Neighbouring glyph boxes may overlap. Keeping the larger coverage stops the
                    // empty margin of one from erasing the edge of another.
                    dst = std::max(dst, bm.buffer[row * bm.pitch + col]);
                }
        });
        return cover;
    }
    // Draws the text of a turned label straight onto the picture: each glyph's outline turned and
    // scaled with the label and rendered where its pen lands, rather than an upright rendering
    // resampled, which would lose strokes thinner than a pixel.
    void drawTurned(const TextLabel& label, const Transform& toWorld, int w, int h, Color4 colour, Image& out) {
        FT_Face f = sized(label);
        if (!f) return;
        auto fixed = [](float v) { return static_cast<FT_Fixed>(std::lround(v * 65536.0f)); };
        // FreeType takes the matrix row by row (xx, xy, yx, yy), hence c before b. Its entries are
        // 16.16 fixed point.
        FT_Matrix turn{fixed(toWorld.a), fixed(toWorld.c), fixed(toWorld.b), fixed(toWorld.d)};
        layOut(f, label, w, [&](char32_t c, float penX, int baseline) {
            // The baseline is counted down from the top of the box, while local y runs up, so it
            // is turned over before the transform.
            const Point pen = toWorld.apply({penX, static_cast<float>(h - baseline)});
            const float px = std::floor(pen.x), py = std::floor(pen.y);
            // Whole pixels go into the bitmap's position and only the remainder into the outline,
            // in 64ths: a pen at 10.25 gives px 10 and a shift of 16. Glyphs thus keep their
            // sub-pixel spacing.
            FT_Vector shift{static_cast<FT_Pos>(std::lround((pen.x - px) * 64)), static_cast<FT_Pos>(std::lround((pen.y - py) * 64))};
            FT_Set_Transform(f, &turn, &shift);
            const bool loaded = FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0;
            // The transform stays with the cached face. Left in place, it would also turn later
            // loads, including those of upright labels that share the face.
            FT_Set_Transform(f, nullptr, nullptr);
            if (!loaded) return;
            const FT_Bitmap& bm = f->glyph->bitmap;
            const int left = static_cast<int>(px) + f->glyph->bitmap_left;
            const int top = out.height() - (static_cast<int>(py) + f->glyph->bitmap_top);
            for (unsigned row = 0; row < bm.rows; ++row)
                for (unsigned col = 0; col < bm.width; ++col) {
                    const uint8_t cover = bm.buffer[row * bm.pitch + col];
                    if (cover) out.blend(left + static_cast<int>(col), top + static_cast<int>(row), {colour.r, colour.g, colour.b, scaled(cover, colour.a)});
                }
        });
    }
};

FrameShot::FrameShot() : fonts_(std::make_unique<Fonts>()) {}
// Defined here, where Fonts is complete, because the unique_ptr needs the full type to delete it.
FrameShot::~FrameShot() = default;

// Returns the decoded picture, or null if it is unreadable. The map owns the image on the heap, so
// the pointer stays valid as further pictures are added. A failed read is remembered as well and
// not tried again by this object.
const Image* FrameShot::picture(const std::string& fileName) {
    auto found = pictures_.find(fileName);
    if (found != pictures_.end()) return found->second.get();
    auto image = std::make_unique<Image>();
    const std::string path = FileUtils::shared().fullPath(fileName);
    std::string why;
    if (!image->readPng(path, why)) {
        image.reset();
        // What the texture cache already refused by its header has been told; what only the whole
        // picture shows (a cut or damaged body) is told here, once per picture.
        Size size;
        if (TextureCache::readPngSize(path, size)) FileUtils::shared().noteRefused(path, why);
    }
    const Image* kept = image.get();
    pictures_[fileName] = std::move(image);
    return kept;
}

Image FrameShot::render(const Node& root, int width, int height) {
    // Only the list is reset, not the cache: a picture known to be unreadable is noted again as
    // soon as a node in this render needs it.
    missing_.clear();
    Image out(width, height, {0, 0, 0, 255});
    drawTree(root, out);
    return out;
}

Image FrameShot::renderRunningScene() {
    Director& director = Director::shared();
    Scene* scene = director.runningScene();
    if (!scene) return Image();
    const Size size = director.winSize();
    return render(*scene, static_cast<int>(size.width), static_cast<int>(size.height));
}

bool FrameShot::capture(const std::string& path, std::string& why) {
    const Image image = renderRunningScene();
    if (image.empty()) {
        why = "no scene is running";
        return false;
    }
    return image.writePng(path, why);
}

void FrameShot::drawTree(const Node& node, Image& out) {
    // Hiding a node hides its whole subtree, since the children are not visited either.
    if (!node.isVisible()) return;
    const auto& kids = node.children();
    std::size_t i = 0;
    // Relies on children() being in z order, as nothing is sorted here. With z of -1, 0 and 2, the
    // first child is drawn, then the node itself, then the other two.
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) drawTree(*kids[i], out);
    drawSelf(node, out);
    for (; i < kids.size(); ++i) drawTree(*kids[i], out);
}

void FrameShot::drawSelf(const Node& node, Image& out) {
    const Transform toWorld = node.nodeToWorld();
    const Size size = node.contentSize();
    // Notes a file once, in the order of first need; tile layers may report the same one for many
    // pixels.
    auto note = [this](const std::string& file) {
        if (std::find(missing_.begin(), missing_.end(), file) == missing_.end()) missing_.push_back(file);
    };

    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const Texture* texture = sprite->texture();
        if (!texture) return;
        const Image* img = picture(texture->fileName());
        if (!img) return note(texture->fileName());
        const Rect r = sprite->textureRect();
        const SpriteFrame* frame = sprite->displayFrame();
        const bool rotated = frame && frame->isRotated();
        // A frame smaller than the node's content is centred in it: content 40 wide and a frame of
        // 30 leave 5 on each side.
        const float ox = (size.width - r.size.width) / 2, oy = (size.height - r.size.height) / 2;
        const int rw = static_cast<int>(r.size.width), rh = static_cast<int>(r.size.height);
        const int rx = static_cast<int>(r.origin.x), ry = static_cast<int>(r.origin.y);
        // Texel (u, v) of the frame, v down from its top; transparent outside the frame.
        auto texel = [&](int u, int v) -> Color4 {
            // Checked before flipping, so the mirror stays within the frame. It also keeps
            // neighbouring atlas pictures out of the blend at the frame's edges.
            if (u < 0 || v < 0 || u >= rw || v >= rh) return {0, 0, 0, 0};
            if (sprite->flipX()) u = rw - 1 - u;
            if (sprite->flipY()) v = rh - 1 - v;
            // A rotated frame lies a quarter turn clockwise in the texture, while rw and rh stay
            // upright. For a 30 × 10 frame at (100, 50), the top left texel (0, 0) is read from
            // (109, 50).
            return rotated ? img->at(rx + rh - 1 - v, ry + u) : img->at(rx + u, ry + v);
        };
        const bool smooth = turned(toWorld);
        paint(out, toWorld, size.width, size.height, [&](float lx, float ly) -> Color4 {
            const float u = lx - ox, v = oy + r.size.height - ly;
            if (smooth) return tinted(bilinear(u, v, texel), node);
            // Floor rather than a plain cast: -0.5 must become -1, which is outside the frame,
            // whereas truncation would give 0 and smear the edge texel.
            return tinted(texel(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v))), node);
        });
    } else if (const auto* atlas = dynamic_cast<const AtlasLabel*>(&node)) {
        const Texture* texture = atlas->atlas();
        if (!texture || atlas->string().empty()) return;
        const Image* img = picture(texture->fileName());
        if (!img) return note(texture->fileName());
        const int n = static_cast<int>(atlas->string().size());
        const float gw = static_cast<float>(atlas->glyphWidth()), gh = static_cast<float>(atlas->glyphHeight());
        // Glyph cells fill the atlas row by row. With 10 columns, glyph 23 sits in column 3 of row
        // 2.
        const int columns = std::max(1, img->width() / atlas->glyphWidth());
        paint(out, toWorld, size.width, size.height, [&](float lx, float ly) -> Color4 {
            const int i = std::min(n - 1, static_cast<int>(lx / gw));
            // Going through unsigned char keeps bytes above 127 from turning negative. Characters
            // outside the atlas leave their cell transparent.
            const int glyph = static_cast<unsigned char>(atlas->string()[i]) - static_cast<int>(atlas->firstChar());
            if (glyph < 0 || glyph >= atlas->glyphCount()) return {0, 0, 0, 0};
            const int x = (glyph % columns) * atlas->glyphWidth() + static_cast<int>(lx - i * gw);
            // At ly = 0 the flip gives the full glyph height, which would read the first row of
            // the cell below, hence the limit.
            const int y = (glyph / columns) * atlas->glyphHeight() + std::min(atlas->glyphHeight() - 1, static_cast<int>(gh - ly));
            return tinted(img->at(x, y), node);
        });
    } else if (const auto* text = dynamic_cast<const TextLabel*>(&node)) {
        // Rounded up so that each sample inside the content box has a mask cell; the upright
        // branch indexes the mask without a further check on x.
        const int w = static_cast<int>(std::ceil(size.width)), h = static_cast<int>(std::ceil(size.height));
        if (w <= 0 || h <= 0) return;
        const Color3 c = node.color();
        if (turned(toWorld)) {
            fonts_->drawTurned(*text, toWorld, w, h, {c.r, c.g, c.b, node.opacity()}, out);
        } else {
            const std::vector<uint8_t> cover = fonts_->mask(*text, w, h);
            paint(out, toWorld, size.width, size.height, [&](float lx, float ly) -> Color4 {
                const int x = static_cast<int>(lx), y = std::min(h - 1, static_cast<int>(h - ly));
                return {c.r, c.g, c.b, scaled(cover[static_cast<std::size_t>(y) * w + x], node.opacity())};
            });
        }
    } else if (const auto* fill = dynamic_cast<const ColorLayer*>(&node)) {
        const Color4 c = fill->fillColor();
        paint(out, toWorld, size.width, size.height, [c](float, float) { return c; });
    } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(&node)) {
        const Texture* texture = emitter->texture();
        if (!texture) return;
        const Image* img = picture(texture->fileName());
        if (!img) return note(texture->fileName());
        if (img->empty()) return;
        const uint8_t fade = node.opacity();
        eachParticle(*emitter, [&](Point at, float size, Color4 colour) {
            Transform place;
            // Shifts the square so that its centre, not its corner, sits on the particle. The
            // shift applies in the emitter's space, before the node's own transform.
            place.tx = at.x - size / 2, place.ty = at.y - size / 2;
            paint(out, toWorld.after(place), size, size, [&](float lx, float ly) -> Color4 {
                // Stretches the whole texture over the particle's square. The limit catches a
                // quotient that reaches the full width through rounding.
                const int u = std::min(img->width() - 1, static_cast<int>(lx / size * img->width()));
                const int v = std::min(img->height() - 1, static_cast<int>((size - ly) / size * img->height()));
                const Color4 c = img->at(u, v);
                return {scaled(c.r, colour.r), scaled(c.g, colour.g), scaled(c.b, colour.b),
                        scaled(scaled(c.a, colour.a), fade)};
            });
        });
    } else if (const auto* tiles = dynamic_cast<const TileLayer*>(&node)) {
        const TileMapInfo& map = tiles->mapInfo();
        const float tw = static_cast<float>(map.tileWidth), th = static_cast<float>(map.tileHeight);
        const int rows = static_cast<int>(tiles->layerSize().height);
        if (tw <= 0 || th <= 0) return;
        paint(out, toWorld, size.width, size.height, [&](float lx, float ly) -> Color4 {
            const int col = static_cast<int>(lx / tw), rowUp = static_cast<int>(ly / th);
            // Rows are stored from the top, but ly grows upwards: with 10 rows, the lowest tile
            // row is row 9. The flip bits must go before the lookup, as they would make the number
            // far too large; 0 then means an empty cell.
            const uint32_t gid = tiles->gidAt(col, rows - 1 - rowUp) & ~kGidFlipMask;
            const TilesetInfo* set = gid ? map.tilesetOfGid(gid) : nullptr;
            if (!set || set->tileWidth <= 0 || set->tileHeight <= 0) return {0, 0, 0, 0};
            // Asked for each pixel, since neighbouring tiles may come from different tilesets; the
            // cache makes this a map lookup.
            const Image* img = picture(set->imageSource);
            if (!img) {
                note(set->imageSource);
                return {0, 0, 0, 0};
            }
            // Ids count from the tileset's first gid: gid 12 with firstGid 1 is id 11, which with
            // 8 columns is column 3 of row 1.
            const int id = static_cast<int>(gid - set->firstGid), columns = std::max(1, img->width() / set->tileWidth);
            const int x = (id % columns) * set->tileWidth + static_cast<int>(lx - col * tw);
            const int y = (id / columns) * set->tileHeight + static_cast<int>(th - (ly - rowUp * th));
            // The limit keeps a sample on the tile's lower edge from reading the tile beneath it
            // in the tileset.
            return tinted(img->at(x, std::min(y, (id / columns + 1) * set->tileHeight - 1)), node);
        });
    }

    // Circles the node drew in the last frame, in the colour set before each.
    Color4 colour{255, 255, 255, 255};
    // The square root of the area factor gives one scale for the radius, so circles stay round
    // under uneven scaling: 2 by 8 counts as 4.
    const float unit = std::sqrt(std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
    for (const DrawCall& call : DrawRecord::shared().calls()) {
        // Colour carries over from call to call, so it is followed through the whole record,
        // before calls of other nodes are skipped.
        if (call.op == DrawOp::Color) colour = call.color;
        if (call.op != DrawOp::Circle || call.node != &node || call.segments <= 0) continue;
        const float radius = call.radius * unit;
        auto at = [&](int k) {
            // Point k = segments is a full turn from point 0, so the last side closes the outline.
            // With 4 segments, the points are a quarter turn apart.
            const float a = call.angle + 2 * 3.14159265f * k / call.segments;
            return Point{call.worldCentre.x + radius * std::cos(a), call.worldCentre.y + radius * std::sin(a)};
        };
        for (int k = 0; k < call.segments; ++k) line(out, at(k), at(k + 1), colour);
        // The spoke starts at point 0, so it shows the angle the circle was drawn with.
        if (call.lineToCentre) line(out, at(0), call.worldCentre, colour);
    }
}

}  // namespace eng
