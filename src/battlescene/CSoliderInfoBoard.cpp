/*
 * Builds the whole board in the constructor: the figures of a level, and of its next one if any,
 * become a list of rows, and each row becomes an icon and up to three labels on a panel framed by
 * a slightly larger layer. The level table is read only during construction and no pointer to it
 * is kept, so showing another level takes a new board. The parent is held as a plain pointer and
 * must outlive the board, whose destructor takes both layers off it.
 */
#include "battlescene/CSoliderInfoBoard.h"

#include "battlescene/SoliderLevels.h"
#include "battlescene/UpgradeRows.h"
#include "core/Adapt.h"
#include "core/Design.h"
#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "ui/Help.h"

namespace {

constexpr int kWideWidth = 140, kNarrowWidth = 80, kHeight = 240, kEdge = 2;
constexpr int kZ = 2;
constexpr int kIconX = 13, kCurrentX = kIconX + 35, kDashX = kIconX + 70, kNextX = kIconX + 100;
constexpr int kValueSize = 11;
const eng::Color4 kBorderColour{255, 255, 255, 128}, kPanelColour{64, 32, 0, 128};
const eng::Color3 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// The next level of `level` that the board compares with, or null: none after a final level.
const Globaldef::SoliderInfo* NextOf(const std::vector<Globaldef::SoliderInfo>& levels, int level) {
    // The 1-based level doubles as the 0-based index of the entry after it: level 2 gives
    // levels[2], which is level 3. It must therefore stay below the table's size; with nine
    // entries, level 9 would read past the end. front() needs a non-empty table, which the
    // caller's range check ensures.
    const bool exists = level < levels.front().maxlevel && level < static_cast<int>(levels.size());
    return exists && SoliderLevels::HasNext(level) ? &levels[level] : nullptr;
}

}  // namespace

struct CSoliderInfoBoard::Row {
    const char* icon;
    int y;
    std::string current, next;
    // Only these two are compared, so a slow, dazzle or poison3 row whose second figure alone
    // changes keeps the label's initial colour.
    double currentKey, nextKey;     // the figures the next value is coloured by
    eng::Color3 greater, smaller;  // its colour when its figure is greater or smaller
};

CSoliderInfoBoard::CSoliderInfoBoard(eng::Node* parent, PLACEMENT placement,
                                     const std::vector<Globaldef::SoliderInfo>& levels, int level)
    : m_parent(parent) {
    // Must come before NextOf and levels[level - 1], which both index the table unchecked.
    const bool known = level >= 1 && level <= static_cast<int>(levels.size());
    const Globaldef::SoliderInfo* next = known ? NextOf(levels, level) : nullptr;
    m_width = next ? kWideWidth : kNarrowWidth;
    m_height = kHeight;
    // The border is wider than the panel by an edge on both sides, so a 140 wide panel starts 144
    // left of the design's right edge.
    const float right = kDesignWidth - m_width - 2 * kEdge, top = kDesignHeight - m_height - 2 * kEdge;
    switch (placement) {
        case LOWER_RIGHT: m_origin = {right, 0}; break;
        case UPPER_LEFT: m_origin = {0, top}; break;
        case UPPER_RIGHT: m_origin = {right, top}; break;
        default: m_origin = {0, 0}; break;
    }
    m_border = eng::ColorLayer::create(kBorderColour, static_cast<float>(m_width + 2 * kEdge),
                                       static_cast<float>(m_height + 2 * kEdge));
    m_panel = eng::ColorLayer::create(kPanelColour, static_cast<float>(m_width), static_cast<float>(m_height));
    m_parent->addChild(m_border.get(), kZ);
    m_parent->addChild(m_panel.get(), kZ);
    m_border->setPosition(m_origin);
    m_panel->setPosition(m_origin.x + kEdge, m_origin.y + kEdge);
    // Stands in for an unknown level so that Rows still supplies the icons and their heights; its
    // figures are never written.
    const Globaldef::SoliderInfo none;
    const std::vector<Row> rows = Rows(known ? levels[level - 1] : none, next);
    for (const Row& row : rows) AddSprite(row.icon, kIconX, row.y);
    if (known)
        for (const Row& row : rows) WriteRow(row, next != nullptr);
}

CSoliderInfoBoard::~CSoliderInfoBoard() {
    m_panel->removeAllChildren(true);
    m_parent->removeChild(m_panel.get(), true);
    m_parent->removeChild(m_border.get(), true);
}

// Icons and labels both pass through here, which keeps a row's pieces aligned.
eng::Point CSoliderInfoBoard::GetPos(int x, int y) const {
    return AdaptPoint(eng::Point(static_cast<float>(x), static_cast<float>(y)));
}

void CSoliderInfoBoard::AddSprite(const std::string& name, int x, int y) {
    eng::Sprite* sprite = eng::Sprite::createWithFrameName(name + ".png");
    if (!sprite) return;
    sprite->setPosition(GetPos(x, y));
    m_panel->addChild(sprite, 0);
}

eng::TextLabel* CSoliderInfoBoard::AddLabel(const char* text, int x, int y, int size) {
    eng::TextLabel* label = eng::TextLabel::create(text ? text : "", "Arial", static_cast<float>(size));
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(GetPos(x, y));
    m_panel->addChild(label, 0);
    return label;
}

// The reference is to the shared scratch string, so the next IntToStr or FloatToStr call
// overwrites it; copy the text first.
const std::string& CSoliderInfoBoard::IntToStr(int value) { return m_scratch = Help::Format("%5d", value); }

const std::string& CSoliderInfoBoard::FloatToStr(float value) {
    return m_scratch = Help::Format("%5.1f", static_cast<double>(value));
}

std::vector<CSoliderInfoBoard::Row> CSoliderInfoBoard::Rows(const Globaldef::SoliderInfo& c,
                                                            const Globaldef::SoliderInfo* next) {
    // Without a next level both sides are the same figures, and WriteRow then leaves the second
    // column out.
    const Globaldef::SoliderInfo& n = next ? *next : c;
    auto number = [&](const char* icon, int y, int cv, int nv) {
        // Braces evaluate left to right, so the current text is already copied into the row when
        // the second call reuses the scratch string.
        return Row{icon, y, IntToStr(cv), IntToStr(nv), double(cv), double(nv), kRed, kGreen};
    };
    auto decimal = [&](const char* icon, int y, float cv, float nv) {
        return Row{icon, y, FloatToStr(cv), FloatToStr(nv), cv, nv, kRed, kGreen};
    };
    auto slow = [](const Poison& p) { return Help::Format("%2d%%, %.1f", p.value, static_cast<double>(p.time)); };
    auto dazzle = [](const Dazzle& d) { return Help::Format("%3d%%, %.1f", d.prob, static_cast<double>(d.time)); };
    auto burn = [](const Poison& p) { return Help::Format("%3d%%, %3d", p.prob, UpgradeRows::BurnDamage(p)); };
    const Item &cb = c.bonus, &nb = n.bonus;
    // Rows run from y 230 down to 10 in steps of 20, filling the 240 high panel. Splash is cast to
    // int for text and colour alike, so 1.2 and 1.9 would both count as 1.
    return {
        number("physical", 230, c.physical, n.physical),
        number("fire", 210, c.fire, n.fire),
        number("water", 190, c.water, n.water),
        number("air", 170, c.air, n.air),
        number("earth", 150, c.earth, n.earth),
        decimal("speed", 130, c.speed, n.speed),
        decimal("range", 110, c.range, n.range),
        number("critical", 90, c.critical, n.critical),
        {"slow", 70, slow(cb.monster_speed), slow(nb.monster_speed), double(cb.monster_speed.value),
         double(nb.monster_speed.value), kBlue, kRed},
        {"dazzle", 50, dazzle(cb.dazzle), dazzle(nb.dazzle), double(cb.dazzle.prob), double(nb.dazzle.prob), kRed, kBlue},
        {"poison3", 30, burn(cb.poison), burn(nb.poison), double(cb.poison.prob), double(nb.poison.prob), kRed, kBlue},
        number("splash", 10, static_cast<int>(cb.splash.value), static_cast<int>(nb.splash.value)),
    };
}

void CSoliderInfoBoard::WriteRow(const Row& row, bool withNext) {
    AddLabel(row.current.c_str(), kCurrentX, row.y, kValueSize);
    if (!withNext) return;
    AddLabel("--", kDashX, row.y, kValueSize);
    eng::TextLabel* next = AddLabel(row.next.c_str(), kNextX, row.y, kValueSize);
    // Compares the unrounded figures, not the texts: a range going from 1.01 to 1.04 prints 1.0
    // twice, yet the next value turns red. Equal figures leave the colour untouched.
    if (row.nextKey > row.currentKey)
        next->setColor(row.greater);
    else if (row.nextKey < row.currentKey)
        next->setColor(row.smaller);
}
