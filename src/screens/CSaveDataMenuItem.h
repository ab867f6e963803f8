// A save-slot button: the "savedataframe" item with the summary of its slot file and a trash button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "ui/CInfoDialog.h"
#include "ui/CMenuItemFrame.h"
#include "util/BindMember.h"

namespace eng {
class Node;
class Sprite;
class TextLabel;
}  // namespace eng
class CSaveDataMenuItem;

using SlotBoxCallback = fund::BindMember0<CSaveDataMenuItem, void (CSaveDataMenuItem::*)(void*, int)>;
using SlotBox = CInfoDialog<SlotBoxCallback>;

class CSaveDataMenuItem : public CMenuItemFrame {
public:
    // A new autoreleased button of the slot "Save1", "Save2" or "Save3" calling selector on target.
    static CSaveDataMenuItem* itemFromSaveFile(const char* name, eng::Object* target, eng::MenuHandler selector);
    // The button with its summary built.
    CSaveDataMenuItem(const char* name, eng::Object* target, eng::MenuHandler selector);
    // Deletes the delete box, if any.
    ~CSaveDataMenuItem() override;

    // The trash button: click, then a new delete box.
    virtual void OnDel(eng::Object* sender);
    // The delete box's answer: "ok" removes the slot file (closing it when it is the open save).
    void OnDelClick(void* box, int button);

    // Rebuilds the summary from the slot file ("New Record" when it does not load).
    void FillData();
    // Adds a node to the button and to the summary's list.
    void AddChild(eng::Node* node, int z);
    // An "Arial" label of the summary, centred at point.
    eng::TextLabel* AddLabel(const char* text, int size, const eng::Point& point, const eng::Color3& colour);
    // A sprite of the frame name.png in the summary, centred at point; null when the frame is missing.
    eng::Sprite* AddSprite(const char* name, const eng::Point& point);
    // Removes the summary's nodes.
    void ClearAllChildren();
    // Deletes the delete box, if any.
    void DeleteBox() { m_box.reset(); }

    const std::string& GetName() const { return m_name; }
    const std::string& GetFile() const { return m_file; }
    // The summary's nodes in the order they were added.
    const std::vector<eng::Node*>& GetSummary() const { return m_children; }
    SlotBox* GetBox() const { return m_box.get(); }
    // The summary's trash button, or null.
    CMenuItemFrame* GetTrash() const { return m_trash; }

private:
    // The summary of a slot that loads.
    void AddSummary(const class CGStorageData& save);

    std::unique_ptr<SlotBox> m_box;
    std::string m_name;
    std::string m_file;
    std::vector<eng::Node*> m_children;
    CMenuItemFrame* m_trash = nullptr;
};
