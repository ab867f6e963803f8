// The battle layer's building and taking down: Init with the map and its weather, Uninit.
#include "battlescene/BattleScene.h"

#include <string>

#include "app/CSceneMgr.h"
#include "battledata/CBattleData.h"
#include "battlemodel/CEffect.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CMapLayer.h"
#include "battlemodel/CWave.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CEnemyInfoDialog.h"
#include "battlescene/CEnergyPool.h"
#include "battlescene/CSolider.h"
#include "battlescene/CTapMessageBox.h"
#include "core/CFrameMgr.h"
#include "core/CSpeedMgr.h"
#include "core/Design.h"
#include "core/LongLived.h"
#include "core/TouchHelper.h"
#include "datafile/CIni.h"
#include "engine/BatchNode.h"
#include "engine/FileUtils.h"
#include "engine/MoveTo.h"
#include "engine/ParticleEmitter.h"
#include "engine/Place.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TileMap.h"
#include "state/BattleMode.h"
#include "state/CGData.h"
#include "ui/CInfoDialog.h"

namespace {

constexpr int kMapZ = 0;
// This orders the batch inside the map node, while kWeatherZ orders children of the owning scene,
// so the equal values do not compete.
constexpr int kUnitBatchZ = 1;
constexpr int kWeatherZ = 1;
constexpr unsigned char kHelpDim = 128;
constexpr uint8_t kCloudOpacity = 128;

// A drifting cloud: its frame, its height and the seconds one crossing takes.
struct Cloud {
    const char* frame;
    float y;
    float seconds;
};
constexpr Cloud kClouds[] = {{"cloud1.png", 160, 10}, {"cloud2.png", 240, 12}};

}  // namespace

BattleScene::BattleScene(int, CBattleScene* owner) : m_owner(owner) {
    // Mode and battle must be set before Init, which reads both to choose the data file and to
    // decide on the help box.
    m_param.mode = CGData::Instance().GetMode();
    m_param.battle = CGData::Instance().GetBattle();
    setTouchEnabled(true);
    Init(("level" + std::to_string(m_param.battle) + ".tmx").c_str());
    // Init reports no result, so the frame loop is scheduled even when the map could not be built.
    schedule(&BattleScene::tick);
}

BattleScene::~BattleScene() {
    // Pausing lowers this flag, and it outlives the scene; without raising it, leaving a paused
    // battle would keep it lowered.
    CSceneMgr::Instance().SetRunFlag(true);
    Uninit();
}

void BattleScene::Init(const char* mapFile) {
    m_helpBox.reset();
    m_wavePreview.reset();
    m_exitBox.reset();
    // The speed manager is shared, so a faster speed chosen in an earlier battle would otherwise
    // carry over.
    CSpeedMgr::Instance().SetAcc(1.0f);
    m_unitBatch = CFrameMgr::CloneSpriteBatchNode("char.png");
    CreateCtrlbar();
    CreateInfobar();
    CreateSkillbar();
    // Joining comes after the info bar is built, so a change notice finds its read-outs in place.
    CGData::Instance().Join(this);
    // A failed build stops here, with no wave started and the energy pool not running.
    if (!CreateMap(mapFile)) return;
    // The flags are cleared before the lives test because OnEnd marks the battle over; clearing
    // them later would wipe out that loss.
    m_ended = false;
    m_cancelled = false;
    m_waveNumber = 0;
    CGData::Instance().SetScore(0);
    if (CGData::Instance().GetLife() == 0) {
        OnEnd();  // a battle that starts without lives is lost at once
        return;
    }
    // Only battle 1 at level 0 opens the help box, and its first wave waits until the box is
    // closed. Other battles call the same handler directly, with no box, to start at once.
    if (m_param.battle == 1 && CGData::Instance().GetLevel() == 0)
        m_helpBox = std::make_unique<HelpBox>("help", this, BoxCallback(this, &BattleScene::OnHelpClick), nullptr,
                                              nullptr, kHelpDim);
    else
        OnHelpClick(nullptr, 0);
    CEnergyPool::Instance().Start();
    // The pool lives for the process; its timer serves this battle (Uninit stops it).
    longlived::Serving(&CEnergyPool::Instance(), this);
}

const std::string* BattleScene::DataFileName(const eng::TileMap& map) const {
    // Endless mode has no fallback, whereas classic falls back to "datafile" when the map has no
    // "classic" property.
    if (m_param.mode == Globaldef::BATTLEMODE_ENDLESS) return map.property("endless");
    const std::string* classic = map.property("classic");
    return classic ? classic : map.property("datafile");
}

bool BattleScene::CreateMap(const char* mapFile) {
    // A null name becomes an empty one, since a std::string must not be built from a null pointer.
    const std::string name = mapFile ? mapFile : "";
    m_mapNode = eng::TileMap::create(name);
    if (!m_mapNode) return false;  // the engine has noted the missing file
    if (m_unitBatch) m_mapNode->addChild(m_unitBatch.get(), kUnitBatchZ);
    const std::string* dataFile = DataFileName(*m_mapNode);
    if (!dataFile) {
        eng::FileUtils& files = eng::FileUtils::shared();
        files.noteRefused(files.fullPath(name), m_param.mode == Globaldef::BATTLEMODE_ENDLESS
                                                    ? "no \"endless\" property"
                                                    : "no \"classic\" or \"datafile\" property");
        return false;
    }
    const CIni table(dataFile->c_str());
    // The playability check needs both the battle data and the map grid, so they are built before
    // it.
    m_battleData = std::make_unique<CBattleData>(table, static_cast<Globaldef::BATTLEMODE>(m_param.mode));
    TouchHelper::SetOffset({0, 0});
    m_mapLayer = std::make_unique<CMapLayer>(m_mapNode.get(), m_mapNode.get());
    if (!IsPlayable(table, name, *dataFile)) {
        // Both are dropped again on refusal, so that a set m_battleData means a playable battle;
        // Uninit relies on this.
        m_mapLayer.reset();
        m_battleData.reset();
        return false;
    }
    // The map joins the layer only after passing the checks, so a refused map is never drawn,
    // though m_mapNode holds it until Uninit.
    addChild(m_mapNode.get(), kMapZ);
    CreateWeather(*m_mapNode);
    return true;
}

bool BattleScene::IsPlayable(const CIni& table, const std::string& map, const std::string& dataFile) const {
    eng::FileUtils& files = eng::FileUtils::shared();
    // The map property names the table without its extension, so the notice adds it to point at
    // the real file.
    const std::string tablePath = files.fullPath(dataFile + ".cpt");
    // This test comes before the route search, so data without a wave or an enemy is reported as
    // such and not as a blocked way.
    if (!m_battleData->HasTemplate() || !m_battleData->HasEnemy()) {
        // A table that was not read has been noted as missing or refused already.
        if (table.IsRead()) files.noteRefused(tablePath, m_battleData->HasTemplate() ? "no enemy in any wave" : "no wave");
        return false;
    }
    if (m_battleData->HasEnemyOnTheWay(*m_mapLayer)) return true;
    // A map width of 0 blames the background layer; otherwise the fault lies in the route from
    // entrance to exit.
    files.noteRefused(files.fullPath(map), m_mapLayer->GetMapSize().x == 0
                                               ? "no background layer"
                                               : "no way from an entrance of " + tablePath + " to its exit");
    return false;
}

void BattleScene::CreateWeather(const eng::TileMap& map) {
    const std::string* effect = map.property("effect");
    // Weather is attached to the owning scene, so without an owner there is nowhere to put it. An
    // effect other than the three known names adds nothing.
    if (!effect || !m_owner) return;
    const eng::Point top(kDesignCentreX, kDesignHeight);
    if (*effect == "snow" || *effect == "rain") {
        const bool snow = *effect == "snow";
        // The cast gives both branches a common type, as the two emitter pointers do not convert
        // to each other.
        eng::ParticleEmitter* emitter = snow ? static_cast<eng::ParticleEmitter*>(eng::SnowEmitter::create())
                                             : eng::RainEmitter::create();
        emitter->setTexture(eng::TextureCache::shared().addImage(snow ? "snow.png" : "rain.png"));
        emitter->setPosition(top);
        m_owner->addChild(emitter, kWeatherZ);
    } else if (*effect == "cloud") {
        for (const Cloud& cloud : kClouds) {
            eng::Sprite* sprite = eng::Sprite::createWithFrameName(cloud.frame);
            // A missing frame yields an empty sprite, so the lines below still have an object to
            // work on.
            if (!sprite) sprite = eng::Sprite::create();
            const float half = sprite->contentSize().width / 2;
            // Half the width is added at both ends to hide the jump back: a cloud 100 wide starts
            // at x -50 and travels to 50 past the right edge before Place returns it.
            const eng::Point start(-half, cloud.y);
            sprite->setOpacity(kCloudOpacity);
            sprite->setPosition(start);
            sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::MoveTo::create(cloud.seconds, {kDesignWidth + half, cloud.y}), eng::Place::create(start)})));
            m_owner->addChild(sprite, kWeatherZ);
        }
    }
}

void BattleScene::Uninit() {
    m_pendingSpells.Clear();
    m_spellEffects.clear();
    // Battle data exists only after CreateMap succeeded; a failed build never reached the pool's
    // start.
    if (m_battleData) CEnergyPool::Instance().Stop();  // only the pool this battle started
    m_helpBox.reset();
    m_exitBox.reset();
    m_wavePreview.reset();
    // Leaving comes before the texts are released, so no later change notice reaches a read-out
    // that is gone.
    CGData::Instance().Leave(this);
    if (m_battleData) {
        // The wave is deleted through the battle data, so this must precede the reset. The reset
        // also makes a repeated Uninit skip the block, so the wave is not deleted twice.
        m_battleData->DeleteWave(m_wave);
        m_battleData.reset();
    }
    // The grid was built on the map node, so it goes while that node is still held.
    m_mapLayer.reset();
    for (auto* text : {&m_moneyText, &m_jewelText, &m_lifeText, &m_energyText, &m_waveText}) text->release();
    m_soldiers.clear();
    m_ctrlBar.Clear();
    m_infoBar.Clear();
    if (m_unitBatch) {
        // The member holds its own reference to the batch, so removing the map alone would not
        // free it; it is emptied and let go first.
        m_unitBatch->removeAllChildren(true);
        m_unitBatch = nullptr;
    }
    if (m_mapNode) {
        removeChild(m_mapNode.get(), true);
        m_mapNode = nullptr;
    }
    removeAllChildren(true);
    m_entryMarks.clear();
    unschedule(&BattleScene::tick);
}

void BattleScene::ChangeMap(const char* mapFile) {
    // Uninit also unschedules tick, which is why it is scheduled again after Init. The mode and
    // battle number in m_param are not touched, so they stay as they were whatever map is named.
    Uninit();
    Init(mapFile);
    schedule(&BattleScene::tick);
}

void BattleScene::LeaveUnbuiltBattle() {
    // The frame loop stops before the owner is told, so no further frame runs on a battle without
    // a map.
    unschedule(&BattleScene::tick);
    if (m_owner) m_owner->OnBattleUnbuilt();
}
