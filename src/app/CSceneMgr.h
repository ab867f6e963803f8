// The scene router: builds every scene by scene code and keeps play time and the run flag.
#pragma once

#include <cstddef>

#include "app/CSceneCallBack.h"

class CSceneMgr : public CSceneCallBack {
public:
    // The router; the first call builds it (seeds the generator, loads options and rule tables).
    static CSceneMgr& Instance();

    CSceneMgr(const CSceneMgr&) = delete;
    CSceneMgr& operator=(const CSceneMgr&) = delete;

    // Shows the company splash.
    void Run();
    // Adds play time and writes the open slot when that or anything else changed it, then shows
    // the scene the code names (13 pops the pushed store); a scene repeating its pending request
    // in the same frame is not served twice.
    void OnSceneEnd(eng::Scene* scene, int code, intptr_t extra) override;

    void ShowCompany();
    void ShowMainMenu();
    // Writes the open slot, then shows a new world map.
    void ShowWorldMap();
    // Shows a new battle scene on the current battle.
    void ShowBattleScene();
    void ShowShop();
    void ShowEquip();
    void ShowInventory();
    // Pushes the in-app store over the running scene.
    void ShowInApp();
    void ShowSaveData();
    void ShowSkills();

    // Replaces the running scene, or starts the engine with it when none runs.
    void RunScene(eng::Scene* scene);
    // Pushes a scene over the running one.
    void PushScene(eng::Scene* scene);
    // Pops back to the scene below.
    void PopScene();
    // The engine's running scene, or null before the first.
    eng::Scene* GetCurScene() const;

    // Background: pauses the engine, adds play time, writes the slot and raises the pause flag.
    void Pause();
    // Foreground: resumes the engine while the run flag is up; play time counts from now.
    void Resume();
    // Adds the whole seconds since the time mark to the open slot's play time.
    void SetPlayTime();
    void SetRunFlag(bool run) { m_run = run; }
    bool GetRunFlag() const { return m_run; }

private:
    CSceneMgr();
    ~CSceneMgr() = default;

    // The last scene code asked for, by whom and in which frame.
    struct Request {
        eng::Scene* scene = nullptr;
        int code = -1;
        std::size_t frame = 0;
    };
    // Whether the scene asks again in this frame for the change it asked for (still pending):
    // the first request stands, nothing is built or written twice.
    bool IsRepeat(eng::Scene* scene, int code);

    // Sends the page name on the analytics channel.
    static void Announce(const char* page);
    // Hands a new scene to the engine (pushed or run) and drops the creation reference.
    void Hand(eng::Scene* scene, bool push = false);

    bool m_run = true;
    long m_timeMark = 0;
    Request m_last;
};
