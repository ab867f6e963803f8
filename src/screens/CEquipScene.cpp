/*
 * Shows one soldier kind at a time, with its slots and figures, and moves items between those
 * slots and the saved bag. Choose selects the kind and redraws through ShowEquipItems and
 * ShowAttr. A tap on an open slot leads to a dialog if the slot is filled, or to the bag picker if
 * it is empty, and a tap on a bag item leads to a dialog too. The dialog's answer arrives in
 * OnItemInfoClick, which acts on the m_slotIndex and m_bagIndex stored by the earlier taps. Equip
 * and Unequip change the save, redraw and then mark it dirty.
 */
#include "screens/CEquipScene.h"

#include <algorithm>
#include <utility>

#include "app/CSceneCallBack.h"
#include "attr/Item.h"
#include "core/Adapt.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "rules/CItemData.h"
#include "rules/CSoliderData.h"
#include "rules/EnabledKinds.h"
#include "screens/CBag.h"
#include "screens/CItemInfoDialog.h"
#include "screens/ItemScreen.h"
#include "state/CGStorageData.h"
#include "ui/CMenuItemFrame.h"
#include "ui/ChildNodes.h"
#include "ui/Help.h"

namespace {

constexpr eng::Point kSlotPoints[CEquipUnit::kSlots] = {{167, 220}, {120, 143}, {214, 143}, {140, 65}, {195, 65}};
constexpr float kSlotReach = 25;  // a slot answers within this distance of its centre on each axis
constexpr float kCaptionX = 255, kValueX = 350, kTopRowY = 240, kRowStep = 20;
constexpr int kAttrFontSize = 13;
const eng::Color3 kWhite{255, 255, 255};
constexpr float kKindX = 438, kKindTopY = 228, kKindStep = 43;
constexpr eng::Point kPickerPoint{270, 140};
constexpr int kPickerZ = 2;

// Row by row, these must match the order of Figures, because ShowAttr pairs the two by index
// alone.
const char* const kCaptions[CEquipScene::kAttributes] = {"PRICE",    "DAMAGE(G)", "DAMAGE(A)", "RANGE",     "SPEED",
                                                         "CRITICAL", "BURN",      "SLOW DOWN", "FREEZE",    "SPLASH"};

// A chance effect's figure, a blank and its chance in percent.
template <typename T>
std::string Chance(T figure, int prob) {
    return Help::ToStr(figure) + " " + Help::ToStr(prob) + "%";
}

// The ten figures of a level, in the table's order.
std::vector<std::string> Figures(const Globaldef::SoliderInfo& level) {
    const Item& bonus = level.bonus;
    return {Help::ToStr(level.price),
            Help::ToStr(level.physical),
            Help::ToStr(level.can_attack_fly ? level.fire : 0),
            Help::ToStr(level.range),
            Help::ToStr(level.speed),
            Help::ToStr(level.critical),
            Chance(static_cast<float>(bonus.poison.value) * bonus.poison.time, bonus.poison.prob),
            Chance(bonus.monster_speed.value, bonus.monster_speed.prob),
            Chance(bonus.dazzle.time, bonus.dazzle.prob),
            Help::ToStr(bonus.splash.value)};
}

}  // namespace

CEquipScene::CEquipScene(CSceneCallBack* owner) : CBaseScene(owner) {
    AddSprite("platform_equipment", {kDesignCentreX, kDesignCentreY}, nullptr);
    AddMenuItem("shop_btn", this, &CEquipScene::OnShop, kShopButtonPoint, kItemScreenButtonStates);
    AddMenuItem("inventory_btn", this, &CEquipScene::OnInventory, kInventoryButtonPoint, kItemScreenButtonStates);
    for (int s = 0; s < CEquipUnit::kSlots; ++s) {
        // The adapted points are kept because GetSlot tests touches against the same centres the
        // icons are drawn at.
        m_slotPoints[s] = AdaptPoint(kSlotPoints[s]);
        m_slotIcons[s] = AddSprite("lock", m_slotPoints[s], nullptr);
    }
    for (int row = 0; row < kAttributes; ++row) {
        const float y = kTopRowY - kRowStep * static_cast<float>(row);
        AddLabel(kCaptions[row], {kCaptionX, y}, kAttrFontSize, true, kWhite);
        // The row number is only a first text; ShowAttr replaces it once a kind is chosen.
        m_valueLabels[row] = AddLabel(std::to_string(row).c_str(), {kValueX, y}, kAttrFontSize, true, kWhite);
    }
    for (int kind : EnabledKinds::List()) {
        const CSoliderData::Levels& levels = CSoliderData::Instance().GetSoliderInfo(kind);
        // Placed by kind number, not by position in the list, so a kind that is not enabled leaves
        // a gap. Kind 2 stands at y = 228 - 86 = 142.
        const eng::Point at{kKindX, kKindTopY - kKindStep * static_cast<float>(kind)};
        m_kindButtons.push_back(AddMenuItem(levels.front().filename.c_str(), this, &CEquipScene::OnChoose, at, 1));
        // Pushed together with its button, so m_chosen indexes both vectors.
        m_kinds.push_back(kind);
    }
    // Comes last because it redraws the slot icons and value labels made above. It calls Choose
    // directly, so opening the screen makes no click.
    if (!m_kindButtons.empty()) Choose(m_kindButtons.front());
}

CEquipScene::~CEquipScene() {
    m_dialog.reset();
    removeAllChildren(true);
}

void CEquipScene::OnClose() { GetOwner()->OnSceneEnd(this, SCENE_MAP, 0); }

void CEquipScene::OnShop(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_SHOP, 0); }

void CEquipScene::OnInventory(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_INVENTORY, 0); }

eng::TextLabel* CEquipScene::AddLabel(const char* text, const eng::Point& point, int size, bool leftAnchored,
                                      const eng::Color3& colour) {
    eng::TextLabel* label = AddArialLabel(this, text, size, point, colour);
    if (leftAnchored) label->setAnchorPoint({0, 0.5f});
    return label;
}

int CEquipScene::GetChosenKind() const {
    return m_kinds.empty() ? -1 : m_kinds[static_cast<size_t>(m_chosen)];
}

CEquipUnit* CEquipScene::ChosenUnit() const {
    const int kind = GetChosenKind();
    // Points into the save itself, so writes through it change the saved equipment. The index is
    // the soldier kind, not the button's position.
    return kind < 0 ? nullptr : &CGStorageData::Instance().equip[static_cast<size_t>(kind)];
}

void CEquipScene::OnChoose(eng::Object* sender) {
    CAudio::Instance().ButtonClick();
    Choose(sender);
}

void CEquipScene::Choose(eng::Object* sender) {
    const auto found = std::find(m_kindButtons.begin(), m_kindButtons.end(), sender);
    // A sender that is not a kind button leaves the choice as it was, and the same kind is drawn
    // again.
    if (found != m_kindButtons.end()) m_chosen = static_cast<int>(found - m_kindButtons.begin());
    if (m_kindButtons.empty()) return;
    // A dialog speaks of a slot or a bag cell of the kind shown when it opened.
    if (m_dialog) m_dialog->OnHide();
    const eng::Point at = m_kindButtons[static_cast<size_t>(m_chosen)]->position();
    if (!m_iconFrame)
        m_iconFrame = AddSprite("iconframe", at, nullptr);
    else
        m_iconFrame->setPosition(at);
    ShowEquipItems();
}

void CEquipScene::ShowEquipItems() {
    const CEquipUnit* unit = ChosenUnit();
    if (!unit) return;
    const int open = unit->GetOpenSlots();
    for (int s = 0; s < CEquipUnit::kSlots; ++s) {
        eng::Sprite* icon = m_slotIcons[s];
        if (!icon) continue;
        // With two open slots, 0 and 1 show their items and 2 to 4 show the lock.
        if (s >= open) {
            icon->setDisplayFrame(CFrameMgr::Instance().GetFrame("lock"));
            icon->setVisible(true);
            continue;
        }
        const Item* item = CItemData::Instance().GetItem(unit->item[static_cast<size_t>(s)]);
        if (item) icon->setDisplayFrame(CFrameMgr::Instance().GetFrame(item->filename));
        // An open slot without a known item hides its icon, so the frame left on it does not
        // matter.
        icon->setVisible(item != nullptr);
    }
    ShowAttr();
}

void CEquipScene::ShowAttr() {
    const int kind = GetChosenKind();
    if (kind < 0) return;
    const CSoliderData::Levels& levels = CSoliderData::Instance().GetSoliderInfo(kind);
    if (levels.empty()) return;
    const std::vector<std::string> figures = Figures(levels.front());
    for (int row = 0; row < kAttributes; ++row) m_valueLabels[row]->setString(figures[static_cast<size_t>(row)]);
}

int CEquipScene::GetSlot(const eng::Point& p) const {
    for (int s = 0; s < CEquipUnit::kSlots; ++s) {
        const eng::Point& c = m_slotPoints[s];
        // The lower edges count and the upper ones do not: around a centre x of 167, 142 is inside
        // and 192 is outside.
        if (p.x >= c.x - kSlotReach && p.x < c.x + kSlotReach && p.y >= c.y - kSlotReach && p.y < c.y + kSlotReach)
            return s;
    }
    return -1;
}

void CEquipScene::EnableKindButtons(bool enabled) {
    for (CMenuItemFrame* button : m_kindButtons) button->setEnabled(enabled);
}

void CEquipScene::ShowBag() {
    m_bag = AddItemBag(this, kPickerPoint, kPickerZ);
    // Without a picker the kind buttons stay enabled, since only HideBag with an open picker would
    // enable them again.
    if (!m_bag) return;
    m_bag->Update(CGStorageData::Instance().items.ToItems());
    // The kind must not change while the picker is open, because m_slotIndex was checked against
    // the open slots of the kind shown now.
    EnableKindButtons(false);
}

void CEquipScene::HideBag() {
    // With no picker open, nothing happens here, not even to a dialog opened from a filled slot.
    if (!m_bag) return;
    removeChild(m_bag, true);
    // The touch methods take a non-null m_bag to mean that the picker is open.
    m_bag = nullptr;
    EnableKindButtons(true);
    if (m_dialog) m_dialog->OnHide();
}

void CEquipScene::OpenDialog(const Item& item, const char* button) {
    m_dialog.reset();
    m_dialog = std::make_unique<CItemInfoDialog>(*this, this, item, button, "cancel");
}

void CEquipScene::OnItemInfoClick(const std::string& name) {
    // Closing the picker leaves both stored indices alone, so they still hold below. Any other
    // name, such as "cancel", does no more than this.
    HideBag();
    if (name == "equipbtn")
        Equip(m_bagIndex, m_slotIndex);
    else if (name == "unequipbtn")
        Unequip(m_slotIndex);
}

void CEquipScene::Equip(int bagIndex, int slot) {
    CEquipUnit* unit = ChosenUnit();
    const Item* item = BagItem(bagIndex);
    if (!unit || !item) return;
    CGStorageData& save = CGStorageData::Instance();
    const int open = unit->GetOpenSlots();
    // An ordinary item needs an open slot; an item with a nonzero unlock_slot never goes into one.
    if (slot >= 0 && slot < open && item->unlock_slot == 0) {
        // The slot's former id lands in the bag cell, so replacing an item needs no free cell, and
        // an empty slot leaves the cell at 0.
        std::swap(save.items[bagIndex], unit->item[static_cast<size_t>(slot)]);
        CSoliderData::Instance().UpdateSoliderInfo();
    } else if (item->unlock_slot >= 1 && item->unlock_slot <= CEquipUnit::kSlots && item->unlock_slot == open + 1) {
        unit->slots = static_cast<uint16_t>(open + 1);
        save.items[bagIndex] = 0;
    } else {
        return;
    }
    ShowEquipItems();
    save.SetDirty(true);
}

void CEquipScene::Unequip(int slot) {
    CEquipUnit* unit = ChosenUnit();
    if (!unit || slot < 0 || slot >= unit->GetOpenSlots()) return;
    uint16_t& id = unit->item[static_cast<size_t>(slot)];
    CGStorageData& save = CGStorageData::Instance();
    // The item must be in the bag before the slot is cleared; if AddItem refuses it, the slot
    // keeps it and nothing is lost.
    if (id == 0 || !save.items.AddItem(id, 0)) return;
    id = 0;
    CSoliderData::Instance().UpdateSoliderInfo();
    ShowEquipItems();
    save.SetDirty(true);
}

bool CEquipScene::touchBegan(eng::Touch* touch, eng::Event*) {
    m_touchPoint = TouchHelper::GetGlTouchPoint(touch);
    // A locked slot is claimed as well, but touchEnded then ignores it.
    if (!m_bag) return GetSlot(m_touchPoint) != -1;
    if (m_bag->GetBagPos(m_touchPoint) != -1) return true;
    // A touch beside the open picker closes it and is not claimed, so that touch does not also act
    // on a slot.
    HideBag();
    return false;
}

void CEquipScene::touchMoved(eng::Touch* touch, eng::Event*) { m_touchPoint = TouchHelper::GetGlTouchPoint(touch); }

void CEquipScene::touchEnded(eng::Touch*, eng::Event*) {
    if (m_bag) {
        // The point is the one stored by the last touchBegan or touchMoved, so sliding to another
        // cell before letting go picks that cell.
        const int p = m_bag->GetBagPos(m_touchPoint);
        if (const Item* item = BagItem(p)) {
            m_bagIndex = p;
            OpenDialog(*item, "equipbtn");
        } else {
            HideBag();
        }
        return;
    }
    const int s = GetSlot(m_touchPoint);
    // Stored before anything opens, because Equip or Unequip reads it only when the dialog
    // answers. It may be -1 if the finger slid off, and then the test below stops here.
    m_slotIndex = s;
    const CEquipUnit* unit = ChosenUnit();
    if (!unit || s < 0 || s >= unit->GetOpenSlots()) return;
    if (const Item* item = CItemData::Instance().GetItem(unit->item[static_cast<size_t>(s)]))
        OpenDialog(*item, "unequipbtn");
    else
        ShowBag();
}

// Closes an open picker along with its dialog; without a picker it changes nothing.
void CEquipScene::touchCancelled(eng::Touch*, eng::Event*) { HideBag(); }
