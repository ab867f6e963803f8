// The world map: difficulty, highland threshold and unlock events, and the roads out of it.
#pragma once

#include "engine/Geometry.h"
#include "engine/KeyDelegate.h"
#include "engine/Scene.h"

namespace eng {
class Object;
}
class CIni;
class CSceneCallBack;

class CMapScene : public eng::Scene, public eng::KeyDelegate {
public:
    // Lays out the buttons from "worldmap.txt", sets the highest open difficulty and the highland
    // threshold, then applies the unlock events.
    explicit CMapScene(CSceneCallBack* owner);
    ~CMapScene() override;

    // Click, then the save-slot screen (code 14).
    virtual void OnClose(eng::Object* sender);
    // Click, then the shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // Click, then the in-app store pushed over this scene (code 12).
    virtual void OnGetMore(eng::Object* sender);
    // Writes classic mode and the chosen battle, then the battle (code 3).
    virtual void OnClassic(eng::Object* sender);
    // Writes endless mode and the chosen battle, then the battle (code 3).
    virtual void OnEndless(eng::Object* sender);
    // Click, then the skill screen (code 15).
    virtual void OnSkills(eng::Object* sender);
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

    // Reads the section's first record's x and y into point; false (point kept) when there is none.
    bool GetPos(CIni& table, const char* section, eng::Point& point) const;
    // The battle the map shows (1..32).
    int GetChosenBattle() const { return m_battle; }

private:
    // Writes the mode and the battle into the live game values and asks for the battle.
    void StartBattle(int mode);

    CSceneCallBack* m_owner;
    int m_battle = 1;
};
