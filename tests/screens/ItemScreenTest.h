// A fixture for the skill and item screens: the router, the game's sprite sheets, a fresh open
// slot written to a temporary directory, and taps at design points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "core/CFrameMgr.h"
#include "datafile/CIni.h"
#include "engine/Audio.h"
#include "rules/CItemData.h"
#include "screens/CBag.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDriver.h"
#include "rules/CSkillData.h"
#include "rules/CSoliderData.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "support/RouterTest.h"

class ItemScreenTest : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        for (const char* sheet : {"char.plist", "magic.plist", "shop.plist"})
            ASSERT_TRUE(eng::SpriteFrameCache::shared().addSheet(sheet)) << sheet;
        CSceneMgr::Instance();
        CGStorageData& save = Save();
        save.Reset();
        save.SetFullFileName(dir.File("Save1.dat").c_str());
        CGData::Instance().Reset();
        CSkillData::Instance().Update();
    }
    void TearDown() override {
        if (m_customItems) {
            CIni table("item.txt");
            CItemData::Instance().Load(table);
        }
        Save().SetFullFileName("");
        Save().Reset();
        CSkillData::Instance().Update();
        RouterTest::TearDown();
    }

    static CGStorageData& Save() { return CGStorageData::Instance(); }
    // The slot file as written, read back into a fresh object.
    CGStorageData Written() const {
        CGStorageData read;
        read.SetFullFileName(dir.File("Save1.dat").c_str());
        read.Load();
        return read;
    }
    // How often the effect has been played since the test began.
    static int Effects(const char* file) { return static_cast<int>(eng::Audio::shared().timesPlayed(file)); }
    static void Tap(float x, float y) { eng::TouchDriver().tap({x, y}); }
    // Taps the middle of a node (a menu item, a sprite) where it stands on the screen.
    static void TapNode(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->parent(), nullptr);
        const eng::Point p = node->worldPosition();
        Tap(p.x, p.y);
    }
    // The design point at the middle of a bag cell (0..27, row by row from the top left).
    static eng::Point CellPoint(const CBag* bag, int cell) { return bag->convertToWorldSpace(CBag::CellCentre(cell)); }
    static void TapCell(const CBag* bag, int cell) {
        const eng::Point p = CellPoint(bag, cell);
        Tap(p.x, p.y);
    }
    // Replaces the item table by the text's until the test ends.
    void UseItems(const std::string& text) {
        CIni table = CIni::FromText(text);
        CItemData::Instance().Load(table);
        m_customItems = true;
    }

private:
    bool m_customItems = false;
};
