// How a scene reports its end to the scene router, and the codes that name the next scene.
#pragma once

#include <cstdint>

namespace eng {
class Scene;
}

// The codes of OnSceneEnd; any other code only adds play time.
enum SceneCode {
    SCENE_MAP = 0,
    SCENE_HELP = 2,
    SCENE_BATTLE = 3,
    SCENE_MAIN = 4,
    SCENE_SHOP = 9,
    SCENE_EQUIP = 10,
    SCENE_INVENTORY = 11,
    SCENE_INAPP = 12,
    SCENE_POP = 13,
    SCENE_SAVEDATA = 14,
    SCENE_SKILL = 15,
};

class CSceneCallBack {
public:
    // The scene has ended; code names what comes next; extra (a pointer from the battle) is ignored.
    virtual void OnSceneEnd(eng::Scene* scene, int code, intptr_t extra) = 0;

protected:
    ~CSceneCallBack() = default;
};
