// The battle's scene: it holds the battle layer, turns the battle's end into a stored result and the
// result box, and leads back to the world map.
#pragma once

#include <memory>

#include "battlescene/BattleParam.h"
#include "battlescene/CBattleCallBack.h"
#include "engine/Scene.h"
#include "util/BindMember.h"

class BattleScene;
class CSceneCallBack;
template <typename Callback>
class CVictoryDialog;

class CBattleScene : public eng::Scene, public CBattleCallBack {
public:
    // The callback of the result box: (the box, the button number).
    using BoxCallback = fund::BindMember0<CBattleScene, void (CBattleScene::*)(void*, int)>;
    using ResultBox = CVictoryDialog<BoxCallback>;

    // An empty scene of the owner; no battle layer until ChangeMap.
    explicit CBattleScene(CSceneCallBack* owner);
    // Deletes the result box, then removes every child with clean-up (the battle layer goes with them).
    ~CBattleScene() override;

    // Drops the current battle layer, if any, and builds a new one for the battle (1..32).
    void ChangeMap(int battle);
    // The battle layer reports the end: 5 victory, 6 defeat, 7 cancelled.
    void OnBattleEnd(int type, const BattleParam* param) override;
    // The result box closed: the layer is taken down, then the world map.
    void OnWin(void* box, int button);
    // The layer is taken down, then the battle again (button 1) or the world map.
    void OnGameOver(void* box, int button);
    // The battle could not be built: the world map, with nothing stored.
    void OnBattleUnbuilt();

    // The battle layer (null before ChangeMap).
    BattleScene* GetLayer() const { return m_layer; }
    CSceneCallBack* GetOwner() const { return m_owner; }
    // The result box (null until a victory or defeat).
    ResultBox* GetResultBox() const { return m_resultBox.get(); }
    // The copy of the end parameters; its address goes to the owner with the scene's end.
    const BattleParam& GetEndParam() const { return m_endParam; }

private:
    // Takes the layer down, then asks the owner for the scene of the code.
    void LeaveFor(int code);

    CSceneCallBack* m_owner;
    BattleScene* m_layer = nullptr;  // held through the child list
    std::unique_ptr<ResultBox> m_resultBox;
    BattleParam m_endParam;
};
