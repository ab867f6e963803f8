// A grid button dragged onto the map to deploy a soldier or cast a spell: a ghost and a range
// circle follow the cell one row above the finger, and lifting the finger drops on that cell.
#pragma once

#include <memory>
#include <string>

#include "battlescene/CProperty.h"
#include "core/CFrameMgr.h"
#include "core/TouchHelper.h"
#include "engine/AtlasLabel.h"
#include "engine/FrameList.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "rules/CTerrainData.h"
#include "ui/CItem.h"

namespace dragbutton {
constexpr int kGhostZ = 3, kPriceZ = 4;
constexpr eng::Color3 kCanDrop{0, 64, 192}, kCannotDrop{192, 64, 0};
constexpr unsigned char kCircleAlpha = 128;
constexpr eng::Point kPriceAnchor{0.5f, 1.4f};  // hangs the price below the button's centre
}  // namespace dragbutton

// Delegate is called with the drop cell (its bound kind first); Test answers whether a cell
// takes the drop. Info gives GetRange (cells), GetShowIndex (0 while payable) and GetShowInfo
// (the price's text).
template <class Delegate, class Info, class Test>
class CDragButton : public CItem {
public:
    // A button of `count` states from the frames `name` on `parent` for the kind or spell `type`;
    // with `fixedRange` the circle keeps the info's range on every cell, else the terrain's.
    CDragButton(eng::Node* parent, const char* name, int count, int type, const Delegate& onDrop, const Info& info,
                const Test& canDrop, bool fixedRange)
        : CItem(parent, name, count), m_type(type), m_onDrop(onDrop), m_info(info), m_canDrop(canDrop),
          m_fixedRange(fixedRange) {
        MakeGhost(parent, name);
        MakePriceLabel(parent);
    }
    ~CDragButton() override {
        m_priceLabel->removeFromParent(true);
        EndDrag();
    }

    // Puts the button and its price on the cell's centre.
    void SetMapPos(const Globaldef::Point& cell) override {
        CItem::SetMapPos(cell);
        m_priceLabel->setPosition(TouchHelper::ScreenConvert(cell));
    }
    // State 0 while the player can pay, 1 while not.
    void tick(float) override { SetIndex(m_info.GetShowIndex()); }
    // Refused while the player cannot pay; else the drag starts one row above the finger.
    bool touchBegan(eng::Touch* touch, eng::Event*) override {
        if (GetIndex() != 0) return false;
        Globaldef::Point cell = TouchHelper::GetMapTouchPoint(touch);
        EndDrag();
        ++cell.y;
        CreateRect(cell);
        return true;
    }
    // The ghost and the circle follow the cell one row above the finger.
    void touchMoved(eng::Touch* touch, eng::Event*) override {
        Globaldef::Point cell = TouchHelper::GetMapTouchPoint(touch);
        ++cell.y;
        MoveRect(cell);
    }
    // Lifted inside the screen's inner area: drops on the last hovered cell when it takes the drop.
    void touchEnded(eng::Touch* touch, eng::Event*) override {
        if (!EndDrag() || !TouchHelper::TouchIsInMap(touch)) return;
        if (m_canDrop(m_dropCell)) m_onDrop(m_dropCell);
    }
    // The drag ends without a drop.
    void touchCancelled(eng::Touch*, eng::Event*) override { EndDrag(); }

    // Starts the range circle on the cell and shows the ghost there.
    void CreateRect(const Globaldef::Point& cell) {
        m_circle.reset(new CProperty(cell, m_info.GetRange(),
                                     eng::Color4(dragbutton::kCanDrop.r, dragbutton::kCanDrop.g,
                                                 dragbutton::kCanDrop.b, dragbutton::kCircleAlpha)));
        m_dropCell = {cell.x, cell.y + 1};  // differs from the cell, so the move below refreshes
        m_circleColour = dragbutton::kCanDrop;
        MoveRect(cell);
        m_ghost->setVisible(true);
    }
    // Moves the circle and the ghost to another cell and colours the circle by the drop test there.
    void MoveRect(const Globaldef::Point& cell) {
        if (!m_circle || (cell.x == m_dropCell.x && cell.y == m_dropCell.y)) return;
        m_dropCell = cell;
        m_circle->SetRange(m_fixedRange ? m_info.GetRange()
                                        : CTerrainData::Instance().GetRange(cell, m_info.GetRange()));
        m_ghost->setPosition(TouchHelper::MapConvert(cell));
        m_circle->SetPos(cell);
        const eng::Color3 wanted = m_canDrop(cell) ? dragbutton::kCanDrop : dragbutton::kCannotDrop;
        if (wanted != m_circleColour) {
            m_circleColour = wanted;
            m_circle->setColor(wanted);
        }
    }

    // The kind or spell the button drops.
    int GetType() const { return m_type; }
    // The soldier level or spell it offers.
    const Info& GetInfo() const { return m_info; }
    // The range circle while a drag is in progress, else null.
    CProperty* GetCircle() const { return m_circle.get(); }
    // The cell under the ghost; (-1, -1) before the first drag.
    Globaldef::Point GetDropCell() const { return m_dropCell; }
    // The colour last given to the circle.
    eng::Color3 GetCircleColour() const { return m_circleColour; }
    // The picture that follows the drag.
    eng::Sprite* GetGhost() const { return m_ghost.get(); }
    // The price under the button.
    eng::AtlasLabel* GetPriceLabel() const { return m_priceLabel.get(); }

private:
    // The first downward frame of the character `name`, else the button's own first frame; hidden.
    void MakeGhost(eng::Node* parent, const char* name) {
        eng::FrameList* down = CFrameMgr::Instance().GetCharFrames(name)->down.get();
        eng::SpriteFrame* frame = down && down->count() > 0 ? down->get(0) : nullptr;
        if (!frame && GetFrames()) frame = GetFrames()->get(0);
        eng::Sprite* ghost = frame ? eng::Sprite::createWithFrame(frame) : nullptr;
        m_ghost = ghost ? ghost : eng::Sprite::create();
        m_ghost->setVisible(false);
        if (parent) parent->addChild(m_ghost.get(), dragbutton::kGhostZ);
    }
    // The price in the small digits, hanging below the point it is placed at.
    void MakePriceLabel(eng::Node* parent) {
        eng::AtlasLabel* label = eng::AtlasLabel::create("0", "label_s.png", 7, 14, '.');
        m_priceLabel = label ? label : eng::autoreleased(new eng::AtlasLabel);  // no atlas: no digits
        if (parent) parent->addChild(m_priceLabel.get(), dragbutton::kPriceZ);
        m_priceLabel->setString(m_info.GetShowInfo());
        m_priceLabel->setAnchorPoint(dragbutton::kPriceAnchor);
    }
    // Hides the ghost and takes the circle down; false when no drag was in progress.
    bool EndDrag() {
        if (!m_circle) return false;
        m_ghost->setVisible(false);
        m_circle.reset();
        return true;
    }

    int m_type;
    eng::Ref<eng::AtlasLabel> m_priceLabel;
    Delegate m_onDrop;
    Info m_info;
    Test m_canDrop;
    std::unique_ptr<CProperty> m_circle;
    Globaldef::Point m_dropCell{-1, -1};
    eng::Color3 m_circleColour = dragbutton::kCanDrop;
    eng::Ref<eng::Sprite> m_ghost;
    bool m_fixedRange;
};
