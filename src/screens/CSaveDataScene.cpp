/*
 * Runs the choice of a save slot, from building the three buttons to handing the next scene code
 * to the owner. A slot button leads to OpenSlot, which points the shared CGStorageData at the
 * slot's file and loads it, or deals with a file that does not load, then prepares skills, shop
 * and difficulty and reports the slot. Both ways out, a slot and the close button, pass through
 * ShowScene, where m_closing stops a second scene change. Construction ends with the import check,
 * which may open a box on the finished screen.
 */
#include "screens/CSaveDataScene.h"

#include <algorithm>
#include <string>

#include "app/CSceneCallBack.h"
#include "core/Adapt.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/WayOut.h"
#include "engine/FileUtils.h"
#include "engine/KeyDispatcher.h"
#include "engine/Menu.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "rules/CItemData.h"
#include "rules/CSkillData.h"
#include "rules/DifficultyName.h"
#include "screens/CSaveDataMenuItem.h"
#include "screens/PlayTime.h"
#include "screens/ScreenMenu.h"
#include "screens/SlotBackup.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "state/SlotFile.h"
#include "ui/CMenuItemFrame.h"

namespace {

constexpr int kTitleSize = 20;

// The button adds ".dat" to this name, while OpenSlot asks SlotFile::FileName. Both must give the
// same file, or a button would show one slot and open another.
std::string SlotName(int slot) { return "Save" + std::to_string(slot); }

// Keeps the slot file that did not load out of the new game's way and tells where it went when
// the backups could not take it. A file that no name could take is not saved over: the new game
// is played without a file.
void KeepRefusedSlot(CGStorageData& save) {
    const KeptSlot kept = KeepSlotBackup(save.GetPath());
    eng::FileUtils& files = eng::FileUtils::shared();
    if (kept.outcome == KeptSlot::Outcome::Aside)
        files.noteKeptAside(save.GetPath(), kept.where, "the backups could not take it: " + kept.reason);
    if (kept.outcome == KeptSlot::Outcome::NotKept) {
        // The note reads the save's path, so it must come before the path is emptied.
        files.noteNotSaved(save.GetPath(), "the refused file could not be kept aside: " + kept.reason);
        save.SetFullFileName("");
    }
}

}  // namespace

CSaveDataScene::CSaveDataScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    if (eng::Sprite* background = eng::Sprite::createWithFrame(CFrameMgr::Instance().GetFrame("medalbackground"))) {
        background->setPosition(kDesignCentreX, kDesignCentreY);
        addChild(background, 0);
    }
    m_menu = AddScreenMenu(this);
    wayout::Declare(AddScreenButton(m_menu, "close", this,
                                    eng::menuHandler(&CSaveDataScene::OnClose), AdaptPoint({20, 300})));
    // The order here is the slot order: entry 0 becomes the "Save1" button, so its handler must be
    // the one that opens slot 1.
    const struct {
        void (CSaveDataScene::*handler)(eng::Object*);
        float x;
    } slots[kSlots] = {{&CSaveDataScene::OnBeginner, 80}, {&CSaveDataScene::OnExpert, kDesignCentreX},
                       {&CSaveDataScene::OnMaster, 400}};
    for (int i = 0; i < kSlots; ++i) {
        m_slots[i] = CSaveDataMenuItem::itemFromSaveFile(SlotName(i + 1).c_str(), this,
                                                         eng::menuHandler(slots[i].handler));
        m_menu->addChild(m_slots[i], 0);
        m_slots[i]->setPosition(slots[i].x, 150);
    }
    eng::TextLabel* title = eng::TextLabel::create("Select A Record", "Arial", kTitleSize);
    addChild(title, 0);
    title->setPosition(kDesignCentreX, 290);
    // Comes last because the import's answer refreshes the buttons in m_slots, which must be
    // filled by then.
    Init();
}

CSaveDataScene::~CSaveDataScene() {
    // The boxes go first, while the nodes they were put on still stand; a slot's delete box sits
    // on the button's parent, the menu, which removeAllChildren takes down.
    m_box.reset();
    for (CSaveDataMenuItem* slot : m_slots) slot->DeleteBox();
    eng::KeyDispatcher::shared().removeDelegate(this);
    removeAllChildren(true);
}

void CSaveDataScene::Init() { CheckNeedImport(); }

void CSaveDataScene::OnClose(eng::Object*) {
    CAudio::Instance().ButtonClick();
    ShowScene(SCENE_MAIN, 0);
}

void CSaveDataScene::OnBeginner(eng::Object*) { OpenSlot(1); }

void CSaveDataScene::OnExpert(eng::Object*) { OpenSlot(2); }

void CSaveDataScene::OnMaster(eng::Object*) { OpenSlot(3); }

bool CSaveDataScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    OnClose(nullptr);
    return true;
}

void CSaveDataScene::OpenSlot(int slot) {
    // The world map already shows the slot chosen first; a second choice would open another under it.
    if (m_closing) return;
    CAudio::Instance().ButtonClick();
    CGStorageData& save = CGStorageData::Instance();
    save.SetFileName(SlotFile::FileName(slot).c_str());
    std::string refused;
    if (!save.Load(&refused)) {
        // A refusal is noted only when Load gives a reason; KeepRefusedSlot runs after a failed
        // load either way.
        if (!refused.empty()) eng::FileUtils::shared().noteRefused(save.GetPath(), refused);
        KeepRefusedSlot(save);
    }
    save.purchase.deleted = 0;  // a slot deleted while purchases waited: the new game is made in it
    CSkillData::Instance().Update();
    CItemData::Instance().InitShop();
    // Needs the save already loaded. The clamp keeps the level within the three difficulties: 3
    // would become 2, and -1 would become 0.
    CGData::Instance().SetLevel(std::clamp(save.battleResult.GetMaxLevel(), 0, 2));
    SendReport(slot);
    ShowScene(SCENE_MAP, 0);
}

// Reads the shared save, so it must run after OpenSlot has loaded it. Bars part the fields after
// the slot number: slot 2 with 5 jewels gives "Record=2", then "Battle=" with its count, then
// "Jewel=5".
void CSaveDataScene::SendReport(int slot) {
    const CGStorageData& save = CGStorageData::Instance();
    const CStatistics2& stats = save.statistics;
    const std::string text = std::string("record,") + Globaldef::DifficultyName(save.battleResult.GetMaxLevel()) +
                             ",Record=" + std::to_string(slot) +
                             "|Battle=" + std::to_string(save.battleResult.GetCompleteBattle()) +
                             "|Jewel=" + std::to_string(save.money.jewel) +
                             "|EarnJewel=" + std::to_string(stats.jewelEarned) +
                             "|Kill=" + std::to_string(stats.killed) +
                             "|BuyCount=" + std::to_string(stats.itemsBought) +
                             "|Playtime=" + FormatPlayTime(stats.playSeconds);
    eng::messageBox(text.c_str(), "@analytics_event@");
}

void CSaveDataScene::ShowScene(int code, int extra) {
    if (m_closing) return;
    m_box.reset();
    m_owner->OnSceneEnd(this, code, extra);
    // Written after the owner returns, so OnSceneEnd must not destroy this scene before it comes
    // back.
    m_closing = true;
}
