/*
 * Builds the summary on a save-slot button by loading the slot's file into a temporary save and
 * laying out labels, the jewel picture and a trash button. The nodes added are also listed in
 * m_children, so FillData can clear them and build again when the file changes. Deleting takes two
 * steps: OnDel opens a confirmation box, and its answer reaches OnDelClick, which removes the
 * file, detaches the open save if it is the same slot, and rebuilds the summary.
 */
#include "screens/CSaveDataMenuItem.h"

#include <string>

#include "core/Adapt.h"
#include "core/CAudio.h"
#include "core/WritablePath.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "rules/DifficultyName.h"
#include "screens/DifficultyColour.h"
#include "screens/PlayTime.h"
#include "screens/SlotDelete.h"
#include "state/CGStorageData.h"
#include "ui/ChildNodes.h"

namespace {

constexpr int kTextSize = 14;
constexpr int kTitleSize = 18;
constexpr int kBoxTextSize = 25;
constexpr unsigned char kDimAlpha = 128;
constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color3 kGreen{0, 255, 0};

}  // namespace

CSaveDataMenuItem* CSaveDataMenuItem::itemFromSaveFile(const char* name, eng::Object* target,
                                                       eng::MenuHandler selector) {
    return eng::autoreleased(new CSaveDataMenuItem(name, target, selector));
}

// m_file is built from m_name, so m_name must stay declared before it in the class; "Save1" gives
// "Save1.dat".
CSaveDataMenuItem::CSaveDataMenuItem(const char* name, eng::Object* target, eng::MenuHandler selector)
    : CMenuItemFrame("savedataframe", target, selector, 3), m_name(name ? name : ""), m_file(m_name + ".dat") {
    FillData();
}

CSaveDataMenuItem::~CSaveDataMenuItem() { m_box.reset(); }

void CSaveDataMenuItem::FillData() {
    ClearAllChildren();
    const eng::Size size = GetRect().size;
    // A local object is loaded, so drawing a slot does not replace the game held by
    // CGStorageData::Instance().
    CGStorageData save;
    save.SetFileName(m_file.c_str());
    if (!save.Load() || save.IsDeleted()) {
        AddLabel("New Record", kTitleSize, {size.width / 2, size.height / 2}, kGreen);
        return;
    }
    AddSummary(save);
}

void CSaveDataMenuItem::AddSummary(const CGStorageData& save) {
    const float w = GetRect().size.width, h = GetRect().size.height;
    const int level = save.battleResult.GetMaxLevel();
    // Captions centre on one column and values on another: a width of 100 gives 28 and 75. Heights
    // are taken down from the top edge, so a row with a larger dy stands lower.
    const float caption = w / 4 + 3, value = 3 * w / 4;
    const struct {
        const char* caption;
        std::string value;
        float dy;
    } rows[] = {
        {"Playtime:", FormatPlayTime(save.statistics.playSeconds), 145},
        {"Progress:", std::to_string(save.battleResult.GetCompleteBattle(level)) + " / 7", 115},
        {"Total Kill:", std::to_string(save.statistics.killed), 85},
    };
    for (const auto& row : rows) {
        AddLabel(row.caption, kTextSize, {caption, h - row.dy}, kWhite);
        AddLabel(row.value.c_str(), kTextSize, {value, h - row.dy}, kWhite);
    }
    AddSprite("jewel", {35, h - 55});
    AddLabel(std::to_string(save.money.jewel).c_str(), kTextSize, {value, h - 55}, kWhite);
    m_trash = CMenuItemFrame::itemFromNormalFrame("trash", this, &CSaveDataMenuItem::OnDel, 3);
    eng::Menu* menu = eng::Menu::createWithItem(m_trash);
    // The menu goes on the list, not the trash button inside it; removing the menu takes the
    // button along, which is why ClearAllChildren also nulls m_trash.
    AddChild(menu, 0);
    menu->setPosition(w - 35, 25);
    m_trash->setPosition(0, 0);
    AddLabel(Globaldef::DifficultyName(level), kTitleSize, {w / 2, h - 20}, DifficultyColour(level));
}

void CSaveDataMenuItem::AddChild(eng::Node* node, int z) {
    addChild(node, z);
    m_children.push_back(node);
}

eng::TextLabel* CSaveDataMenuItem::AddLabel(const char* text, int size, const eng::Point& point,
                                            const eng::Color3& colour) {
    eng::TextLabel* label = AddArialLabel(this, text, size, point, colour);
    m_children.push_back(label);
    return label;
}

eng::Sprite* CSaveDataMenuItem::AddSprite(const char* name, const eng::Point& point) {
    eng::Sprite* sprite = AddFrameSprite(this, name, point);
    // A missing frame gives null, which must stay off the list because ClearAllChildren hands its
    // entries to removeChild.
    if (sprite) m_children.push_back(sprite);
    return sprite;
}

void CSaveDataMenuItem::ClearAllChildren() {
    for (eng::Node* node : m_children) removeChild(node, true);
    m_children.clear();
    m_trash = nullptr;
}

void CSaveDataMenuItem::OnDel(eng::Object*) {
    CAudio::Instance().ButtonClick();
    // The old box is destroyed first; the assignment alone would build the new one while the old
    // still stood. The new box is put on parent(), so it is not part of the summary and FillData
    // does not remove it.
    m_box.reset();
    m_box = std::make_unique<SlotBox>("messagebox", parent(), SlotBoxCallback(this, &CSaveDataMenuItem::OnDelClick),
                                      "ok", "cancel", kDimAlpha);
    m_box->AddLabel("Are you want to delete \nsavedata?", AdaptPoint({150, 120}), false, kBoxTextSize);
}

void CSaveDataMenuItem::OnDelClick(void*, int button) {
    if (button != 1) return;
    CAudio::Instance().ButtonClick();
    const std::string path = GetWritableFilePath(m_file);
    DeleteSlotFile(path);
    // The open save must not write the deleted slot back (pause, the router's next write), nor
    // take answers for the requests the slot file now keeps.
    CGStorageData& open = CGStorageData::Instance();
    // Deleting a slot other than the open one leaves the running game's path and requests as they
    // are.
    if (open.GetPath() == path) {
        open.SetFullFileName("");
        open.purchase.requests = CPurchaseRequests();
    }
    FillData();
}
