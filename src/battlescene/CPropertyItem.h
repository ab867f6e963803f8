// An item button of a pop-up: a picture in the pop-up's batch node with a bound action and a value
// label under it.
#pragma once

#include <string>

#include "core/Design.h"
#include "engine/AtlasLabel.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "ui/CItem.h"

namespace propertyitem {
constexpr char kAtlas[] = "label.png";
constexpr int kGlyphWidth = 10, kGlyphHeight = 20;
constexpr char kFirstGlyph = '.';
constexpr float kLabelDrop = 40;  // the label's distance under the item's centre
}  // namespace propertyitem

template <typename Callback>
class CPropertyItem : public CItem {
public:
    // An item of `count` states of the frames `frameName` in father (the pop-up's batch node), with
    // the label "0" on the father's parent.
    CPropertyItem(eng::Node* father, const char* frameName, int count, Callback callback)
        : CItem(father, frameName, count), m_callback(callback) {
        using namespace propertyitem;
        m_valueLabel = eng::AtlasLabel::create("0", kAtlas, kGlyphWidth, kGlyphHeight, kFirstGlyph);
        if (m_valueLabel && father && father->parent()) father->parent()->addChild(m_valueLabel.get(), 0);
    }
    // Takes the label off the pop-up, then the sprite off the batch node.
    ~CPropertyItem() override {
        if (m_valueLabel && GetFather() && GetFather()->parent()) m_valueLabel->removeFromParent(true);
    }

    // Places the sprite at the slot offset (40·x, −40·y) from the pop-up's centre, its label under it.
    void SetMapPos(const Globaldef::Point& offset) override {
        CItem::SetMapPos(offset);
        if (!GetSprite()) return;
        GetSprite()->setPosition(static_cast<float>(kCellSize * offset.x), static_cast<float>(-kCellSize * offset.y));
        if (m_valueLabel) PlaceLabel(m_valueLabel->string().size());
    }
    // The bound action, only in state 0.
    void OnClick() override {
        if (GetIndex() == 0) m_callback();
    }
    // Shows the text under the item.
    void SetValue(const char* text) {
        if (!m_valueLabel) return;
        const std::string value = text ? text : "";
        PlaceLabel(value.size());
        m_valueLabel->setString(value);
    }
    // The value label, or null without the atlas.
    eng::AtlasLabel* GetValueLabel() const { return m_valueLabel.get(); }

private:
    // The label, n characters of 10 pixels, centred under the sprite.
    void PlaceLabel(std::size_t n) {
        if (!GetSprite()) return;
        const eng::Point at = GetSprite()->position();
        const float half = (static_cast<float>(propertyitem::kGlyphWidth) * static_cast<float>(n) - propertyitem::kGlyphWidth) / 2;
        m_valueLabel->setPosition(at.x - half, at.y - propertyitem::kLabelDrop);
    }

    Callback m_callback;
    eng::Ref<eng::AtlasLabel> m_valueLabel;
};
