// The in-app store, pushed over the scene that asked for it: product rows dragged by whole rows.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/KeyDelegate.h"
#include "engine/Scene.h"
#include "engine/TouchDelegate.h"
#include "util/stshared_ptr.h"

namespace eng {
class Menu;
class Object;
}  // namespace eng
class CLabelWithLabel;
class CSceneCallBack;

class CInappScene : public eng::Scene, public eng::TouchDelegate, public eng::KeyDelegate {
public:
    // Rows shown at once, and the row's size.
    static constexpr int kVisibleRows = 8;
    static constexpr int kRowWidth = 480, kRowHeight = 40;

    // Takes every touch (priority 0) and the keys, switches the missing-file notice off, and
    // shows the background, the close button and the rows.
    explicit CInappScene(CSceneCallBack* owner);
    // Leaves the touch and key dispatchers and releases the rows.
    ~CInappScene() override;

    // A row for every product of the store, skipping a review offer already rewarded.
    void Init();
    // The first row whose band holds the point's y, or -1.
    int InWhich(eng::Point p) const;
    // Places every row dy points above its slot (0: back on the slots).
    void Up(int dy);
    // Scrolls by n rows, kept within [0, max(0, rows - 8)].
    void Move(int n);

    // Click, then pops the store (code 13); once only.
    virtual void OnClose(eng::Object* sender);
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

    // Every touch is claimed, so none reaches the scene below; one on a row starts a drag.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // The dragging finger moves the rows with it.
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    // The rows snap back, then scroll by the rows between the drag's start and end.
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    // The rows snap back without scrolling.
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;

    const std::vector<fund::stshared_ptr<CLabelWithLabel>>& GetRows() const { return m_rows; }
    // The row in the top slot.
    int GetTop() const { return m_top; }
    bool IsDragging() const { return m_dragging; }

private:
    // The slot position of row i shifted dy points up.
    eng::Point SlotOf(int i, int dy) const;
    // Whether the touch is the finger of the running drag.
    bool IsDragTouch(const eng::Touch* touch) const;
    // Back to no drag.
    void EndDrag();

    CSceneCallBack* m_owner;
    std::vector<fund::stshared_ptr<CLabelWithLabel>> m_rows;
    eng::Menu* m_menu = nullptr;
    int m_startRow = 0;
    eng::Point m_begin;
    eng::Point m_current;
    bool m_dragging = false;
    int m_dragTouch = -1;  // the finger of the drag
    int m_top = 0;
    bool m_closing = false;
};
