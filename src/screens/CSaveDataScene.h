// The save-slot screen: three slots with their summaries, one of which is opened on the way to the
// world map, and the offer to import the free edition's slots.
#pragma once

#include <memory>
#include <string>

#include "engine/KeyDelegate.h"
#include "engine/Scene.h"
#include "state/SlotFile.h"
#include "ui/CInfoDialog.h"
#include "util/BindMember.h"

namespace eng {
class Menu;
class Object;
}  // namespace eng
class CSaveDataMenuItem;
class CSceneCallBack;
class CSaveDataScene;

using SaveBoxCallback = fund::BindMember0<CSaveDataScene, void (CSaveDataScene::*)(void*, int)>;
using SaveBox = CInfoDialog<SaveBoxCallback>;

class CSaveDataScene : public eng::Scene, public eng::KeyDelegate {
public:
    static constexpr int kSlots = SlotFile::kSlots;

    // Takes the keys; the close button, the three slot buttons, the title, then the import check.
    explicit CSaveDataScene(CSceneCallBack* owner);
    // Deletes the open boxes and leaves the keys.
    ~CSaveDataScene() override;

    // Click, then the main menu (code 4).
    virtual void OnClose(eng::Object* sender);
    // Open slot 1, 2 or 3 ("Save1.dat" ...), report it, then the world map (code 0).
    virtual void OnBeginner(eng::Object* sender);
    virtual void OnExpert(eng::Object* sender);
    virtual void OnMaster(eng::Object* sender);
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

    // The last step of construction: the import check.
    void Init();
    // Sends the scene code unless one was sent already; the import box goes first.
    void ShowScene(int code, int extra);
    // The "record" event of the slot just opened.
    void SendReport(int slot);

    // Offers the import when none of the own slots loads and a free-edition slot does.
    void CheckNeedImport();
    // Whether a saved game loads from exactly that path.
    bool IsExist(const char* path) const;
    // The free edition's file of that name; empty when there is no free-edition directory.
    std::string GetLiteFileName(const char* name) const;
    // Copies one free-edition slot into the own slot of that name, review state cleared; true when written.
    bool Import(const char* name) const;
    // The import box's answer: "ok" imports every slot that loads and refreshes its button.
    void OnImportClick(void* box, int button);

    CSaveDataMenuItem* GetSlot(int slot) const { return m_slots[slot - 1]; }
    SaveBox* GetBox() const { return m_box.get(); }
    bool IsClosing() const { return m_closing; }

private:
    // Opens the slot (a file that does not load is kept aside and a new game starts).
    void OpenSlot(int slot);

    std::unique_ptr<SaveBox> m_box;
    CSceneCallBack* m_owner;
    eng::Menu* m_menu = nullptr;
    bool m_closing = false;
    CSaveDataMenuItem* m_slots[kSlots] = {};
};
