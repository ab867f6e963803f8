#include "app/GameApplication.h"

#include "app/CSceneMgr.h"
#include "core/CAudio.h"
#include "engine/Director.h"
#include "screens/CInAppProxy.h"

bool GameApplication::initInstance() { return true; }

bool GameApplication::finishedLaunching() {
    eng::Director& director = eng::Director::shared();
    if (!director.hasView()) director.attachView(director.frameSize());
    director.setFrameInterval(1.0 / 60);
    // The store listens from the start: the platform may answer a purchase of an earlier launch.
    CInAppProxy::Instance();
    CSceneMgr::Instance().Run();
    return true;
}

void GameApplication::enteredBackground() {
    CSceneMgr::Instance().Pause();
    CAudio::Instance().TurnMusic(false);
}

void GameApplication::willEnterForeground() {
    CSceneMgr::Instance().Resume();
    CAudio::Instance().TurnMusic(true);
}
