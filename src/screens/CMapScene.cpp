/*
 * Lays out the world map from the positions and battle names in "worldmap.txt", and takes the
 * starting difficulty and battle from the open save. The constructor passes one table to the
 * helpers, which copy what they need, since the table is gone when construction ends. GetPos
 * leaves its point alone when a section is missing, and the layout relies on this for its fallback
 * positions. The navigation buttons play a click and hand the owner the code of the next scene.
 */
#include "screens/CMapScene.h"

#include <algorithm>
#include <cstdio>

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/WayOut.h"
#include "datafile/CIni.h"
#include "datafile/CRecord.h"
#include "datafile/CSection.h"
#include "engine/KeyDispatcher.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TouchDispatcher.h"
#include "rules/CEventData.h"
#include "screens/CLevelMenuItem.h"
#include "screens/ScreenMenu.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CMenuItemFrame.h"

namespace {

constexpr float kPictureWidth = 200, kPictureHeight = 140;
constexpr int kLabelSize = 20;
constexpr float kStarStep = 20;

// The first record of a section, or null when the section is missing or empty.
const CRecord* FirstRecord(CIni& table, const char* section) {
    CSection* found = table.GetSection(section);
    return found ? found->First() : nullptr;
}

eng::TextLabel* AddLabel(eng::Node* scene, const eng::Point& at) {
    eng::TextLabel* label = eng::TextLabel::create("", "Arial", kLabelSize);
    scene->addChild(label, 0);
    label->setPosition(at);
    return label;
}

}  // namespace

CMapScene::CMapScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    AddBackground();
    CIni table("worldmap.txt");
    // Titles are loaded before a map is selected, because GetMapName answers an empty name for an
    // index without a title.
    LoadMapData(table);
    // Every element but the slots reads into this one point: a missing section takes the last position.
    eng::Point at;
    GetPos(table, "close", at);
    // The menu has to exist before the first AddButton, which puts its button into it.
    m_menu = AddScreenMenu(this);
    wayout::Declare(AddButton("close", &CMapScene::OnClose, at));
    for (int k = 1; k <= kSlots; ++k) {
        char section[8];
        std::snprintf(section, sizeof section, "map%d", k);
        // Each slot has a point of its own, so a missing section leaves that slot at its initial
        // value instead of the previous position.
        GetPos(table, section, m_slots[k - 1]);
    }
    GetPos(table, "name", at);
    m_title = AddLabel(this, at);
    GetPos(table, "level", at);
    AddLevelButtons(at);
    GetPos(table, "classic", at);
    m_classic = AddButton("classic", &CMapScene::OnClassic, at);
    GetPos(table, "endless", at);
    m_survival = AddButton("survival", &CMapScene::OnEndless, at);
    m_pictureSize = {kPictureWidth, kPictureHeight};
    GetPos(table, "rank", at);
    AddRankMarks(at);
    GetPos(table, "wave", at);
    m_wave = AddLabel(this, at);
    // Battles are numbered from 1 and titles indexed from 0: if battle 3 is the highest available,
    // index 2 is selected, whose picture is "map3.png".
    SetMapIndex(CGStorageData::Instance().battleResult.GetMaxAvailableBattle() - 1);
    GetPos(table, "shop", at);
    AddButton("shop", &CMapScene::OnShop, at);
    GetPos(table, "getmore", at);
    AddButton("morecash", &CMapScene::OnGetMore, at);
    GetPos(table, "skill", at);
    AddButton("skill", &CMapScene::OnSkills, at);
    ReadHighLand(table);
    eng::TouchDispatcher::shared().addDelegate(this, 0, true);
    CEventData::Instance().Check();
    OpenReviewPrompt();
}

CMapScene::~CMapScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    m_reviewBox.reset();
    removeAllChildren(true);
    eng::TouchDispatcher::shared().removeDelegate(this);
}

void CMapScene::AddBackground() {
    if (eng::Sprite* background = eng::Sprite::createWithFrame(CFrameMgr::Instance().GetFrame("medalbackground"))) {
        background->setPosition(kDesignCentreX, kDesignCentreY);
        addChild(background, 0);
    }
}

CMenuItemFrame* CMapScene::AddButton(const char* frame, void (CMapScene::*handler)(eng::Object*),
                                     const eng::Point& at) {
    return AddScreenButton(m_menu, frame, this, eng::menuHandler(handler), at);
}

void CMapScene::AddLevelButtons(const eng::Point& at) {
    // The level indexes m_levels below, so a saved value outside the three difficulties is pulled
    // in: 5 becomes 2 (Hell), -1 becomes 0 (Normal).
    const int top = std::clamp(CGStorageData::Instance().battleResult.GetMaxLevel(), 0, 2);
    // The shared level is set to the same value as the button marked below, so the two agree from
    // the start.
    CGData::Instance().SetLevel(top);
    // The order is the level number: 0 Normal, 1 Nightmare, 2 Hell. Reordering the entries would
    // mark the wrong button.
    const struct {
        const char* name;
        void (CMapScene::*handler)(eng::Object*);
    } levels[] = {{"Normal", &CMapScene::OnNormal}, {"Nightmare", &CMapScene::OnNightmare}, {"Hell", &CMapScene::OnHell}};
    constexpr float kStep = 80;
    for (int i = 0; i < 3; ++i) {
        m_levels[i] = CLevelMenuItem::itemFromLevel(levels[i].name, this, eng::menuHandler(levels[i].handler));
        m_menu->addChild(m_levels[i], 0);
        // The given point is the middle button's place: x 240 puts the three at 160, 240 and 320.
        m_levels[i]->setPosition(at.x + kStep * static_cast<float>(i - 1), at.y);
    }
    m_levels[top]->Select(true);
}

void CMapScene::AddRankMarks(const eng::Point& at) {
    for (int i = 0; i < 3; ++i) {
        m_stars[i] = eng::Sprite::createWithFrame(CFrameMgr::Instance().GetFrame("star2"));
        // An empty sprite stands in when the star picture cannot be made, so the calls below have
        // an object to work on.
        if (!m_stars[i]) m_stars[i] = eng::Sprite::create();
        addChild(m_stars[i], 0);
        // Unlike the level buttons, the marks start at the given point and run right: x 100 gives
        // 100, 120 and 140.
        m_stars[i]->setPosition(at.x + kStarStep * static_cast<float>(i), at.y);
    }
}

void CMapScene::ReadHighLand(CIni& table) {
    // Without a "highland" record the value already held by CGData stays.
    if (const CRecord* record = FirstRecord(table, "highland")) CGData::Instance().SetHighLand(record->ToInt("from"));
}

void CMapScene::LoadMapData(CIni& table) {
    for (int n = 1;; ++n) {
        char section[24];
        std::snprintf(section, sizeof section, "battle%d", n);
        const CRecord* record = FirstRecord(table, section);
        // The first missing or empty section ends the list, so numbering must have no gaps: with
        // battle1, battle2 and battle4, only two titles are loaded. This also keeps battle n at
        // index n - 1.
        if (!record) return;
        m_titles.push_back(record->ToString("name"));
    }
}

bool CMapScene::GetPos(CIni& table, const char* section, eng::Point& point) const {
    const CRecord* record = FirstRecord(table, section);
    // The point is left untouched, so the caller keeps the position it had before.
    if (!record) return false;
    // Kept within one screen beyond each edge of the design screen: nothing further can show.
    const auto within = [](int v, float side) {
        // The clamp works on whole numbers before the conversion: a side of 480 allows -480 to
        // 960, so 5000 becomes 960.
        return static_cast<float>(std::clamp(v, -static_cast<int>(side), 2 * static_cast<int>(side)));
    };
    point = {within(record->ToInt("x"), kDesignWidth), within(record->ToInt("y"), kDesignHeight)};
    return true;
}

std::string CMapScene::GetMapName(int index) const {
    // The number of loaded titles sets the valid range; a negative index or one past the end gives
    // an empty name.
    if (index < 0 || index >= static_cast<int>(m_titles.size())) return "";
    return "map" + std::to_string(index + 1) + ".png";
}

void CMapScene::OnClose(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_SAVEDATA, 0);
}

void CMapScene::OnShop(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_SHOP, 0);
}

void CMapScene::OnGetMore(eng::Object*) {
    CAudio::Instance().ButtonClick();
    // The store is pushed over this scene, so the map stays beneath it and shows again when the
    // store is popped.
    m_owner->OnSceneEnd(this, SCENE_INAPP, 0);
}

void CMapScene::OnSkills(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_SKILL, 0);
}

bool CMapScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    // OnClose does not use its sender, so null will do; the back key therefore clicks and leaves
    // just as the button does.
    OnClose(nullptr);
    return true;
}
