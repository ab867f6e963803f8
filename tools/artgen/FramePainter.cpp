/*
 * Turns a frame entry into a picture of the entry's size. Paint makes a transparent canvas, finds
 * the entry's look in a table of member functions and lets that one draw; Deploy calls Paint again
 * for a lower picture and pastes it in. Shapes are laid back to front, so moving a call changes
 * what stays visible. The step is a state for buttons (1 lighter, 2 grey) but a point in time for
 * effects and spells. The text painter and tile legend are held by reference and must outlive the
 * painter.
 */
#include "FramePainter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Shapes.h"

namespace {
const Colour kInk{24, 24, 32, 255};
const Colour kWhite{250, 250, 245, 255};

// Buttons and panels whose words the game puts on them itself, or that show other words.
const std::map<std::string, std::string> kOwnWords = {
    {"levelframe", ""},  {"savedataframe", ""},       {"messagebox", ""},      {"upgradedlg", ""},
    {"platform_inventory2", ""}, {"optiondialog", "Options"}, {"reviewdialog", "Review"}, {"playnewgame", "New game"},
    {"platform_pre", "<"}, {"platform_next", ">"}};

// A bar button's price hangs below the button's centre from 0.4 to 1.4 times its digits' height
// of 14: its top lies 5.6 below the centre, 12.4 above the lower edge of a 36-high button. The
// picture keeps to the rows above, the lowest 14 stay clear for the price.
constexpr int kPriceRows = 14;

// "equip_btn" -> "equip", "flame_skill" and "flame_icon" -> "flame": the words a button shows.
std::string Caption(std::string name) {
    // An entry in the table wins before any suffix is cut, and an empty entry means no words at
    // all, not a fallback to the name.
    auto own = kOwnWords.find(name);
    if (own != kOwnWords.end()) return own->second;
    // A suffix goes only when it ends the name and something stands before it, so a name that is
    // just "btn" keeps its text. "_btn" is tried before "btn"; the other way round "equip_btn"
    // would leave "equip_".
    for (const char* suffix : {"_skill", "_icon", "_btn", "btn"}) {
        auto at = name.rfind(suffix);
        if (at != std::string::npos && at + std::string(suffix).size() == name.size() && at > 0) name.erase(at);
    }
    // Underscores turn into spaces last, because the suffixes above are matched with theirs.
    for (auto& ch : name) ch = ch == '_' ? ' ' : ch;
    return name;
}

// The tier of a soldier level from its letter: 0 for levels 1-3, 1 and 2 for the two branches.
int Branch(const std::string& group) {
    // The last character is the level letter, so the group must not be empty: 'b' gives 0, 'e'
    // gives 1, 'g' and later give 2.
    char level = group.back();
    return level <= 'c' ? 0 : level <= 'f' ? 1 : 2;
}
}  // namespace

Canvas FramePainter::Paint(const FrameEntry& f) {
    static const std::map<std::string, void (FramePainter::*)(Canvas&, const FrameEntry&)> looks = {
        {"unit", &FramePainter::Unit},     {"enemy", &FramePainter::Enemy},   {"item", &FramePainter::Item},
        {"button", &FramePainter::Button}, {"panel", &FramePainter::Panel},   {"backdrop", &FramePainter::Backdrop},
        {"mark", &FramePainter::Mark},     {"icon", &FramePainter::Icon},     {"effect", &FramePainter::Effect},
        {"spell", &FramePainter::Spell},   {"tile", &FramePainter::Tile},     {"cloud", &FramePainter::Cloud},
        {"cross", &FramePainter::Cross},   {"deploy", &FramePainter::Deploy}};
    Canvas canvas(f.width, f.height);
    auto look = looks.find(f.look);
    // A look that is not in the table gives a solid magenta picture instead of an error.
    if (look != looks.end()) (this->*look->second)(canvas, f);
    else canvas.FillRect(0, 0, f.width, f.height, Colour{255, 0, 255, 255});
    return canvas;
}

// Centres the text across the canvas; cy is its middle in pixels from the top, and the width
// handed on leaves 2 pixels free at either side.
void FramePainter::Label(Canvas& c, const std::string& text, float cy, int size, Colour colour) {
    text_.DrawCentred(c, text, c.Width() / 2.0f, cy, size, c.Width() - 4, colour);
}

// Draws a triangle pointing the way the figure walks, and nothing for a frame without a direction.
// Odd steps shift it down by 1.5 pixels, so it bobs as the steps alternate.
void FramePainter::Facing(Canvas& c, const FrameEntry& f, Colour colour) {
    if (!f.direction) return;
    float w = c.Width(), h = c.Height(), bob = f.step % 2 ? 1.5f : 0.0f;
    std::map<char, std::pair<float, float>> tip = {{'l', {2, h / 2}}, {'r', {w - 2, h / 2}},
                                                   {'u', {w / 2, 2}}, {'d', {w / 2, h - 2}}};
    auto [tx, ty] = tip[f.direction];
    // The base lies 60% of the way from the centre to the tip. On a 40 by 40 canvas facing right
    // the tip is (38, 20) and the base centre (30.8, 20); the base then spreads 5 pixels up and
    // down, across the walking direction.
    float bx = w / 2 + (tx - w / 2) * 0.6f, by = h / 2 + (ty - h / 2) * 0.6f;
    float px = (ty - h / 2) != 0 ? 5 : 0, py = (tx - w / 2) != 0 ? 5 : 0;
    c.FillPolygon({{tx, ty + bob}, {bx + px, by + py + bob}, {bx - px, by - py + bob}}, colour);
}

void FramePainter::Unit(Canvas& c, const FrameEntry& f) {
    static const std::map<std::string, float> kindHue = {{"gun", 0.58f}, {"tank", 0.25f}, {"tower", 0.08f}, {"ml", 0.78f}};
    // The kind is the text before the first underscore. It must be one of the four in the tables,
    // as at() throws for another.
    std::string kind = f.group.substr(0, f.group.find('_'));
    int branch = Branch(f.group);
    // Higher branches shift the hue and get stronger and darker: branch 1 has saturation 0.70 and
    // value 0.78, against 0.55 and 0.90 for branch 0.
    Colour body = Colour::FromHsv(kindHue.at(kind) + 0.05f * branch, 0.55f + 0.15f * branch, 0.9f - 0.12f * branch);
    // Only a frame without a direction goes grey at step 1; for a walking figure that step is part
    // of the walk.
    if (!f.direction && f.step == 1) body = body.Grey();
    Colour rim = branch == 1 ? Colour{230, 160, 20, 255} : branch == 2 ? Colour{40, 200, 230, 255} : kInk;
    float w = c.Width(), h = c.Height();
    Shapes::KindBody(c, kind, w, h, rim, body);
    Facing(c, f, kInk);
    // The letter becomes a number counted from 'a', so level 'd' of a gun reads "G4".
    std::string level = std::to_string(f.group.back() - 'a' + 1);
    static const std::map<std::string, std::string> kindLetter = {{"gun", "G"}, {"tank", "K"}, {"tower", "T"}, {"ml", "M"}};
    Label(c, kindLetter.at(kind) + level, h / 2, 13, kInk);
}

// A soldier's or a spell's bar button: its unit or button picture above the price.
void FramePainter::Deploy(Canvas& c, const FrameEntry& f) {
    // The copy keeps name, step and width but is 14 rows lower, so a 36-high button gets a 22-high
    // picture and its lowest rows stay transparent. The new look is "button" or "unit", never
    // "deploy", so Paint is re-entered just once. The height must be more than 14.
    FrameEntry picture = f;
    picture.look = f.group.find("_icon") != std::string::npos ? "button" : "unit";
    picture.height = f.height - kPriceRows;
    c.Paste(Paint(picture), 0, 0);
}

void FramePainter::Enemy(Canvas& c, const FrameEntry& f) {
    Colour body = Colour::FromName(f.group, 0.5f, 0.85f);
    float w = c.Width(), h = c.Height();
    bool flying = f.group == "drone" || f.group == "wyvern";
    // The wings come first so that the body covers their inner ends.
    if (flying) Shapes::Wings(c, w, h, f.step, Colour{200, 40, 40, 255});
    c.FillEllipse(w / 2, h / 2, w * 0.36f, h * 0.36f, Colour{180, 20, 20, 255});
    c.FillEllipse(w / 2, h / 2, w * 0.30f, h * 0.30f, body);
    Facing(c, f, Colour{180, 20, 20, 255});
    Label(c, f.group.substr(0, 2), h / 2, 12, kInk);
}

void FramePainter::Item(Canvas& c, const FrameEntry& f) {
    Colour body = Colour::FromName(f.group, 0.6f, 0.85f);
    int w = c.Width(), h = c.Height();
    c.FillRoundRect(0, 0, w, h, 6, Colour{210, 170, 40, 255});
    c.FillRoundRect(2, 2, w - 4, h - 4, 5, body);
    // Without an underscore find gives npos, and adding 1 wraps to 0, so the whole name is used.
    std::string word = f.group.substr(f.group.find('_') + 1);
    Label(c, word.substr(0, 3), h / 2.0f, 11, kInk);
}

void FramePainter::Button(Canvas& c, const FrameEntry& f) {
    // The game's own coloured labels (green, yellow, red) need a dark ground.
    const bool dark = kOwnWords.count(f.group) && kOwnWords.at(f.group).empty();
    Colour body = dark ? Colour{44, 56, 80, 255} : Colour::FromName(f.group, 0.55f, 0.8f);
    if (f.step == 1) body = body.Mixed(kWhite, 0.35f);
    // A two-state icon has no third picture, so its step 1 is the grey one; in a group of three,
    // step 1 is only lighter.
    if (f.step == 2 || (f.steps == 2 && f.step == 1 && f.group.find("_icon") != std::string::npos)) body = body.Grey().Scaled(0.7f);
    int w = c.Width(), h = c.Height();
    const int radius = std::min(h / 4, 10);
    c.FillRoundRect(0, 0, w, h, radius, kInk);
    c.FillRoundRect(2, 2, w - 4, h - 4, radius, body);
    // A faint light strip near the top edge, at least one row high even on a very low button.
    c.FillRect(4, 3, w - 8, std::max(1, h / 6), kWhite.WithAlpha(70));
    std::string caption = Caption(f.group);
    if (f.group == "run") caption = f.step == 0 ? "II" : ">";
    if (f.group == "x") caption = f.step == 0 ? "x1" : "x2";
    Label(c, caption, h / 2.0f, std::min(16, h / 2 + 2), f.step == 2 ? Colour{175, 175, 175, 255} : kInk);
}

// A round button with a cross, small enough to stand in a screen's corner beside a row of text.
void FramePainter::Cross(Canvas& c, const FrameEntry& f) {
    Colour body = Colour::FromName(f.group, 0.55f, 0.8f);
    if (f.step == 1) body = body.Mixed(kWhite, 0.35f);
    if (f.step == 2) body = body.Grey().Scaled(0.7f);
    // At 0.22 of the shorter side the ends of both strokes stay inside the disc.
    const float w = c.Width(), h = c.Height(), arm = std::min(w, h) * 0.22f;
    c.FillEllipse(w / 2, h / 2, w / 2, h / 2, kInk);
    c.FillEllipse(w / 2, h / 2, w / 2 - 1.5f, h / 2 - 1.5f, body);
    const Colour ink = f.step == 2 ? Colour{175, 175, 175, 255} : kWhite;
    c.Line(w / 2 - arm, h / 2 - arm, w / 2 + arm, h / 2 + arm, 2.5f, ink);
    c.Line(w / 2 - arm, h / 2 + arm, w / 2 + arm, h / 2 - arm, 2.5f, ink);
}

void FramePainter::Panel(Canvas& c, const FrameEntry& f) {
    int w = c.Width(), h = c.Height();
    Colour tint = Colour::FromName(f.group, 0.35f, 0.45f);
    c.FillRoundRect(0, 0, w, h, 12, Colour{235, 220, 170, 255});
    c.FillRoundRect(4, 4, w - 8, h - 8, 10, tint);
    Label(c, Caption(f.group), 18, 16, kWhite);
    Shapes::PanelDetails(c, text_, f.group);
}

void FramePainter::Backdrop(Canvas& c, const FrameEntry& f) {
    int w = c.Width(), h = c.Height();
    // The step is part of the hashed text, so the pictures of a sequence differ in colour.
    Colour top = Colour::FromName(f.group + std::to_string(f.step), 0.45f, 0.55f), bottom = top.Scaled(0.4f);
    for (int y = 0; y < h; ++y) c.FillRect(0, y, w, 1, top.Mixed(bottom, static_cast<float>(y) / h));
    for (int x = 0; x < w; x += 40) c.FillRect(x, 0, 1, h, kWhite.WithAlpha(25));
    for (int y = 0; y < h; y += 40) c.FillRect(0, y, w, 1, kWhite.WithAlpha(25));
    // A screen's background shows under its buttons: only the pictures of a sequence are numbered.
    if (f.direction || f.steps > 1) Label(c, Caption(f.group) + " " + std::to_string(f.step + 1), h - 16.0f, 14, kWhite.WithAlpha(160));
    Shapes::BackdropDetails(c, f.group);
}

void FramePainter::Mark(Canvas& c, const FrameEntry& f) { Shapes::Mark(c, text_, f.group, f.step); }

void FramePainter::Icon(Canvas& c, const FrameEntry& f) {
    float w = c.Width(), h = c.Height();
    // Any group whose name begins with "jewel" gets the jewel shape and no letter.
    if (f.group.rfind("jewel", 0) == 0) {
        Shapes::Jewel(c, w, h);
        return;
    }
    Colour body = Colour::FromName(f.group, 0.65f, 0.9f);
    c.FillEllipse(w / 2, h / 2, w / 2, h / 2, kInk);
    c.FillEllipse(w / 2, h / 2, w / 2 - 1.5f, h / 2 - 1.5f, body);
    std::string letter = f.group == "bag" || f.group == "bag_s" ? "$" : f.group.substr(0, 1);
    Label(c, letter, h / 2, static_cast<int>(h * 0.7f), kInk);
}

void FramePainter::Effect(Canvas& c, const FrameEntry& f) {
    // t runs from 0 at the first step to 1 at the last; a single step takes 0, which avoids
    // dividing by zero. Halfway, the glow has 0.8 of its full size and alpha 170.
    float w = c.Width(), h = c.Height(), t = f.steps > 1 ? static_cast<float>(f.step) / (f.steps - 1) : 0;
    Colour core = Colour::FromName(f.group, 0.8f, 1.0f);
    float grow = 0.6f + 0.4f * t;
    c.FillEllipse(w / 2, h / 2, w / 2 * grow, h / 2 * grow, core.WithAlpha(static_cast<uint8_t>(230 - 120 * t)));
    c.FillEllipse(w / 2, h / 2, w / 4 * grow, h / 4 * grow, kWhite.WithAlpha(200));
}

void FramePainter::Spell(Canvas& c, const FrameEntry& f) {
    // Counting from step + 1 gives the first picture a size too: four steps draw at 0.25, 0.5,
    // 0.75 and 1.
    float w = c.Width(), h = c.Height(), t = static_cast<float>(f.step + 1) / f.steps;
    Colour core = f.group.rfind("flame", 0) == 0 ? Colour{250, 120, 20, 255}
                  : f.group.rfind("freeze", 0) == 0 ? Colour{120, 220, 255, 255} : Colour{120, 110, 100, 255};
    c.FillEllipse(w / 2, h / 2, w / 2 * t, h / 2 * t, core.WithAlpha(140));
    c.FillEllipse(w / 2, h / 2, w / 2 * t * 0.6f, h / 2 * t * 0.6f, core.Mixed(kWhite, 0.4f).WithAlpha(200));
    Label(c, Caption(f.group.substr(0, f.group.find('_'))), h / 2, 14, kInk);
}

void FramePainter::Tile(Canvas& c, const FrameEntry& f) {
    // The group is matched against the tiles' animation names; with no match the canvas stays
    // transparent.
    for (const auto& tile : tiles_.Tiles())
        if (tile.animation == f.group) Shapes::MapTile(c, tile.name, Colour::FromHex(tile.colour), f.step);
}

void FramePainter::Cloud(Canvas& c, const FrameEntry&) {
    float w = c.Width(), h = c.Height();
    Colour white = kWhite.WithAlpha(220);
    // Three overlapping ellipses that keep within the canvas, from 0.05 to 0.97 of its width and
    // 0.03 to 0.95 of its height.
    c.FillEllipse(w * 0.3f, h * 0.6f, w * 0.25f, h * 0.35f, white);
    c.FillEllipse(w * 0.55f, h * 0.45f, w * 0.3f, h * 0.42f, white);
    c.FillEllipse(w * 0.75f, h * 0.62f, w * 0.22f, h * 0.3f, white);
}
