// The world map: the carousel of maps, difficulty and mode choice, the review prompt and the roads out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/KeyDelegate.h"
#include "engine/Scene.h"
#include "engine/TouchDelegate.h"
#include "ui/CMessageBox.h"
#include "util/BindMember.h"

namespace eng {
class Menu;
class Object;
class Sprite;
class TextLabel;
}  // namespace eng
class CIni;
class CLevelMenuItem;
class CMenuItemFrame;
class CSceneCallBack;
class CMapScene;

// The world map's box calls back a member of (box, button).
using MapBoxCallback = fund::BindMember0<CMapScene, void (CMapScene::*)(void*, int)>;
using MapBox = CMessageBox<MapBoxCallback>;

class CMapScene : public eng::Scene, public eng::TouchDelegate, public eng::KeyDelegate {
public:
    // Carousel slots; slot 3 shows the current map.
    static constexpr int kSlots = 5;
    static constexpr int kCentreSlot = 3;

    // Builds the scene from "worldmap.txt" at the highest open difficulty and its highest open map,
    // applies the unlock events and may open the review prompt.
    explicit CMapScene(CSceneCallBack* owner);
    ~CMapScene() override;

    // Click, then the save-slot screen (code 14).
    virtual void OnClose(eng::Object* sender);
    // Click, then the shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // Click, then the in-app store pushed over this scene (code 12).
    virtual void OnGetMore(eng::Object* sender);
    // Unbound: cycle the level label 3, 2, 1 and refresh the stars.
    virtual void OnLevelDown(eng::Object* sender);
    // Unbound: cycle the level label 1, 2, 3 and refresh the stars.
    virtual void OnLevelUp(eng::Object* sender);
    // Classic mode and the current battle, then the battle (code 3).
    virtual void OnClassic(eng::Object* sender);
    // Endless mode and the current battle, then the battle (code 3).
    virtual void OnEndless(eng::Object* sender);
    // Click, then the skill screen (code 15).
    virtual void OnSkills(eng::Object* sender);
    // Difficulty buttons: that difficulty, then the current map again.
    virtual void OnNormal(eng::Object* sender);
    virtual void OnNightmare(eng::Object* sender);
    virtual void OnHell(eng::Object* sender);

    // Keeps the touch start; claims every touch.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // Shifts the carousel by the horizontal movement.
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    // Makes current the picture nearest the centre line.
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    // Puts the carousel back.
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

    // Appends the titles of the sections "battle1", "battle2", ... up to the first missing.
    void LoadMapData(CIni& table);
    // Reads the section's first record's x and y into point, each within one screen beyond the
    // design screen's edges; false (point kept) when there is none.
    bool GetPos(CIni& table, const char* section, eng::Point& point) const;
    // "map<index + 1>.png" for a known map index, else the empty text.
    std::string GetMapName(int index) const;
    // Makes an available map current (difficulty check, pictures, title, mode buttons); then the
    // carousel snaps back and the stars follow.
    void SetMapIndex(int index);
    // Places the pictures at their slots shifted by dx.
    void MoveMap(int dx);
    // Places and scales one picture by its distance from the centre line.
    void MoveSprite(eng::Sprite* sprite, const eng::Point& pos, const eng::Size& size);
    // Stars and best endless wave of the current map at the live difficulty.
    void SetRank();
    // The difficulty check for the map about to become current.
    void CheckLevel(int index);
    // The review box's answer.
    void OnReviewClick(void* box, int button);

    // The process-wide review flag: set at start, cleared when a review box opens.
    static bool GetReviewFlag();
    static void SetReviewFlag(bool on);

    int GetCurrentIndex() const { return m_current; }
    const std::vector<std::string>& GetTitles() const { return m_titles; }
    // Slot k (1..5): its position, picture and lock (null when none).
    eng::Point GetSlotPosition(int k) const { return m_slots[k - 1]; }
    eng::Sprite* GetPicture(int k) const { return m_pictures[k - 1]; }
    eng::Sprite* GetLock(int k) const { return m_locks[k - 1]; }
    eng::Sprite* GetStar(int i) const { return m_stars[i]; }
    eng::TextLabel* GetTitleLabel() const { return m_title; }
    eng::TextLabel* GetWaveLabel() const { return m_wave; }
    CMenuItemFrame* GetClassicButton() const { return m_classic; }
    CMenuItemFrame* GetSurvivalButton() const { return m_survival; }
    // Difficulty button 0 Normal, 1 Nightmare, 2 Hell.
    CLevelMenuItem* GetLevelButton(int level) const { return m_levels[level]; }
    MapBox* GetReviewBox() const { return m_reviewBox.get(); }

private:
    // Construction steps.
    void AddBackground();
    void AddLevelButtons(const eng::Point& at);
    void AddRankMarks(const eng::Point& at);
    CMenuItemFrame* AddButton(const char* frame, void (CMapScene::*handler)(eng::Object*), const eng::Point& at);
    void ReadHighLand(CIni& table);
    // Opens the review box when its conditions hold.
    void OpenReviewPrompt();

    // Replaces the five pictures around the current map; maps beyond the available get a lock.
    void ShowPictures(int available);
    // Enables "classic" and "survival" for the current map.
    void SetModeButtons(int available);
    // The difficulty button chosen alone.
    void ChooseLevel(int level);
    void StartBattle(int mode);
    // Cycles the level label by step and refreshes the stars.
    void StepLevelLabel(int step);

    CSceneCallBack* m_owner;
    std::unique_ptr<MapBox> m_reviewBox;
    std::vector<std::string> m_titles;
    eng::Point m_slots[kSlots];
    eng::Size m_pictureSize;
    eng::Sprite* m_pictures[kSlots] = {};
    eng::Sprite* m_locks[kSlots] = {};
    eng::Sprite* m_stars[3] = {};
    eng::TextLabel* m_title = nullptr;
    eng::TextLabel* m_levelLabel = nullptr;
    eng::TextLabel* m_wave = nullptr;
    CMenuItemFrame* m_classic = nullptr;
    CMenuItemFrame* m_survival = nullptr;
    eng::Point m_touchStart;
    int m_current = -1;
    CLevelMenuItem* m_levels[3] = {};
    eng::Menu* m_menu = nullptr;
};
