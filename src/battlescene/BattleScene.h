// The battle layer: the tile map with its waves, soldiers and spells, the HUD bars it builds on its
// scene, the per-frame loop, the player's touches and the end of the battle. Its work is split by
// concern: BattleScene.cpp (building and taking down), BattleSceneLoop.cpp (the frame, waves, pause
// and speed), BattleSceneSpells.cpp, BattleSceneHud.cpp (info bar and its observers),
// BattleSceneBars.cpp (the button bars), BattleSceneInput.cpp (touches, deployment, exit) and
// BattleSceneEnd.cpp (the end of the battle).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlemodel/CEffectCallBack.h"
#include "battlescene/BattleParam.h"
#include "battlescene/CCtrlBar.h"
#include "core/Point.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "state/CGDataCallBack.h"
#include "ui/CInfoBar.h"
#include "ui/CInfoText.h"
#include "util/BindMember.h"
#include "util/IndexQue.h"
#include "util/stshared_ptr.h"

namespace eng {
class BatchNode;
class Event;
class Sprite;
class TileMap;
class Touch;
}  // namespace eng
struct Entry;
class CBattleData;
class CBattleScene;
class CEffect;
class CEnemy;
class CIni;
class CMapLayer;
class CSolider;
class CWave;
template <typename Callback>
class CInfoDialog;
template <typename Callback>
class CTapMessageBox;
template <typename Callback>
class CEnemyInfoDialog;

class BattleScene : public eng::Layer, public CGDataCallBack, public CEffectCallBack {
public:
    // A spell waiting for its effect to end: the spell's skill type and the cell it was dropped on.
    struct MagicParam {
        int type = 0;
        Globaldef::Point cell;
    };
    // The callback of the layer's boxes: (the box, the button number).
    using BoxCallback = fund::BindMember0<BattleScene, void (BattleScene::*)(void*, int)>;
    using ExitBox = CInfoDialog<BoxCallback>;
    using HelpBox = CTapMessageBox<BoxCallback>;
    using WavePreview = CEnemyInfoDialog<BoxCallback>;
    using SoliderPtr = fund::stshared_ptr<CSolider>;
    using EnemyList = std::vector<fund::stshared_ptr<CEnemy>>;

    // Scheduled every frame after Init; touch handling on. The battle number and mode come from
    // CGData (the argument is not used); loads "level" + battle + ".tmx".
    BattleScene(int battle, CBattleScene* owner);
    // Raises the router's run flag, then Uninit.
    ~BattleScene() override;

    // --- building and taking down (BattleScene.cpp) ---
    // Bars, observer, map, score 0, the help box or the first wave, the energy pool.
    void Init(const char* mapFile);
    // The tile map, its battle data, the map grid and the weather; false (nothing built past the
    // failing step, the file noted) when the map or its battle data file's name is missing, the
    // battle data has no wave with an enemy in it, or no enemy of it can cross the map.
    bool CreateMap(const char* mapFile);
    // Whether an enemy of the battle data can cross the map; otherwise the file at fault is noted
    // with the reason (a table that was not read has its own notice already).
    bool IsPlayable(const CIni& table, const std::string& map, const std::string& dataFile) const;
    // Releases everything the battle holds; safe to run again.
    void Uninit();
    // Uninit, then Init on another map.
    void ChangeMap(const char* mapFile);

    // --- the frame (BattleSceneLoop.cpp) ---
    // One frame: the end procedure, the preview hold, the wave, the soldiers, the bars.
    void tick(float dt);
    // Replaces the wave by the next one with its preview and entrance marks; ends the battle when
    // none is left.
    void CreateWave();
    // Places and shows the marks of the entrances the current wave uses.
    void ShowEntryMark();
    // Hides every entrance mark.
    void HideEntryMark();
    // Where an entrance's mark stands: its starting cell's centre on the scrolled map, kept inside
    // x 40..440 and y 60..260.
    eng::Point GetMarkPos(const Entry& entry) const;
    // The help box closed: the first wave.
    void OnHelpClick(void* box, int button);
    // The wave preview closed: nothing (the frame removes it).
    void OnWaveInfoClick(void* box, int button);
    // Non-zero pauses the engine and the energy pool and lowers the run flag; 0 resumes them.
    void OnRunClick(int paused);
    // Resumes a battle paused by the run button (its button back to running).
    void Resume();
    // The router's pause notice: 1 pauses the battle, any other value resumes it.
    void OnPauseChanged(int flag) override;
    // The speed button: the game speed becomes state + 1.
    void OnX1Click(int state);

    // --- spells (BattleSceneSpells.cpp) ---
    // Drops a learned spell on a cell: pays it, shows its effect and queues the cast.
    void OnMagic(int type, const Globaldef::Point& cell);
    // Whether a spell may be dropped on the cell: always.
    bool CanCastMagic(const Globaldef::Point& cell);
    // A spell's effect has ended: the queued spell of that id casts on the wave.
    void OnEffectEnd(unsigned id) override;

    // --- info bar (BattleSceneHud.cpp) ---
    // The money, lives, wave and energy read-outs along the top row.
    void CreateInfobar();
    void OnEnergyChanged(float energy) override;
    void OnMoneyChanged(float money) override;
    void OnJewelChanged(int jewel) override;
    // Shows the lives; 0 ends the battle.
    void OnLifeChanged(int life) override;
    // Shows the wave and keeps it as the wave number.
    void OnWaveChanged(int wave) override;

    // --- button bars (BattleSceneBars.cpp) ---
    // The control bar's items: the exit, run and speed buttons, then the drag buttons of the
    // enabled soldier kinds (EnabledKinds), in kind order.
    static constexpr int kExitButton = 0, kRunButton = 1, kSpeedButton = 2, kFirstKindButton = 3;
    // The exit, run and speed buttons and one drag button per enabled soldier kind.
    void CreateCtrlbar();
    // One drag button per learned spell.
    void CreateSkillbar();
    // Leaving the stage: the bars' buttons go, since each holds the scene it stands on.
    void cleanup() override;

    // --- input (BattleSceneInput.cpp) ---
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The first soldier on the cell, or an empty pointer.
    SoliderPtr GetSolider(const Globaldef::Point& cell) const;
    // Whether the cell lies on the map.
    bool IsInMap(const Globaldef::Point& cell) const;
    // Whether a soldier may be deployed on the cell now.
    bool CanPlaceSolider(const Globaldef::Point& cell);
    // Deploys a soldier of the kind on the cell and charges its price.
    void OnAddSolider(int type, const Globaldef::Point& cell);
    // Removes the soldiers that were sold or blown up.
    void DeleteSellSolider();
    // The exit button: the confirmation box.
    void OnExitClick(int state);
    // Whether the touch lies on the control bar's exit button.
    bool IsOnExitButton(eng::Touch* touch) const;
    // The exit box closed: "ok" (1) cancels and ends the battle.
    void OnExitDialogClick(void* box, int button);
    // Nothing.
    void OnChangeSoliderClick(int state);

    // --- end of battle (BattleSceneEnd.cpp) ---
    // Marks the battle over (the preview goes); the next frame runs EndBattle.
    void OnEnd();
    // The battle's score from the lives left and the kills.
    int GetScore() const;
    // The end procedure, run once by the first frame after the battle ended.
    void EndBattle();

    // --- state ---
    int GetBattle() const { return m_param.battle; }
    int GetMode() const { return m_param.mode; }
    CBattleScene* GetOwner() const { return m_owner; }
    eng::TileMap* GetMapNode() const { return m_mapNode.get(); }
    eng::BatchNode* GetUnitBatch() const { return m_unitBatch.get(); }
    CMapLayer* GetMapLayer() const { return m_mapLayer.get(); }
    CBattleData* GetBattleData() const { return m_battleData.get(); }
    CWave* GetWave() const { return m_wave; }
    const std::vector<SoliderPtr>& GetSoliders() const { return m_soldiers; }
    CCtrlBar& GetCtrlBar() { return m_ctrlBar; }
    CCtrlBar& GetSkillBar() { return m_skillBar; }
    CInfoBar& GetInfoBar() { return m_infoBar; }
    bool IsEnded() const { return m_ended; }
    bool IsCancelled() const { return m_cancelled; }
    const BattleParam& GetParam() const { return m_param; }
    WavePreview* GetWavePreview() const { return m_wavePreview.get(); }
    ExitBox* GetExitBox() const { return m_exitBox.get(); }
    HelpBox* GetHelpBox() const { return m_helpBox.get(); }
    int GetTouchState() const { return m_touchState; }
    const std::vector<eng::Ref<eng::Sprite>>& GetEntryMarks() const { return m_entryMarks; }
    const std::set<int>& GetWaveEntrances() const { return m_waveEntrances; }
    int GetWaveNumber() const { return m_waveNumber; }
    const std::vector<fund::stshared_ptr<CEffect>>& GetSpellEffects() const { return m_spellEffects; }
    const IndexQue<MagicParam>& GetPendingSpells() const { return m_pendingSpells; }

private:
    // Init's weather from the map's "effect": snow, rain or two drifting clouds on the scene.
    void CreateWeather(const eng::TileMap& map);
    // The battle data file's name from the map's properties for the mode; null when none.
    const std::string* DataFileName(const eng::TileMap& map) const;
    // A battle that could not be built goes back to the world map.
    void LeaveUnbuiltBattle();
    // The preview hold of one frame; true while the battle stands still.
    bool HoldForPreview(float dt);
    // The soldiers' part of a frame in which the wave goes on.
    void TickSoliders(float dt);
    // The run button (control bar item 1) shows the state.
    void ShowRunState(int state);
    // The place in spellEffects for a new effect: the first ended one, else a new one at the end.
    fund::stshared_ptr<CEffect>& FreeEffectPlace();

    eng::Ref<eng::BatchNode> m_unitBatch;  // held also while no map holds it
    std::unique_ptr<CMapLayer> m_mapLayer;
    std::unique_ptr<CBattleData> m_battleData;
    CBattleScene* m_owner;
    CWave* m_wave = nullptr;
    std::vector<SoliderPtr> m_soldiers;
    CCtrlBar m_ctrlBar{1, true};
    CCtrlBar m_skillBar{1, true};
    CInfoBar m_infoBar{1};
    fund::stshared_ptr<CInfoText> m_moneyText, m_jewelText, m_lifeText, m_waveText, m_energyText;
    eng::Ref<eng::TileMap> m_mapNode;
    bool m_ended = false;
    bool m_cancelled = false;
    BattleParam m_param;
    std::unique_ptr<WavePreview> m_wavePreview;
    std::unique_ptr<ExitBox> m_exitBox;
    std::unique_ptr<HelpBox> m_helpBox;
    Globaldef::Point m_touchCell;
    eng::Point m_lastPoint;
    eng::Point m_startPoint;
    int m_touchState = 0;
    std::vector<eng::Ref<eng::Sprite>> m_entryMarks;
    std::set<int> m_waveEntrances;
    int m_waveNumber = 0;
    EnemyList m_angryEnemies;
    std::vector<fund::stshared_ptr<CEffect>> m_spellEffects;
    IndexQue<MagicParam> m_pendingSpells;
};
