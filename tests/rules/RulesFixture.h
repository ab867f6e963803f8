// Tables from tests/fixtures/rules and a clean slate of the singletons the rules read.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "datafile/CIni.h"
#include "rules/CItemData.h"
#include "rules/CSkillData.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "support/EngineTest.h"

// The fixture table of that file name, parsed as plain text.
inline CIni FixtureTable(const std::string& name) {
    std::ifstream in(std::string(TD_FIXTURE_DIR) + "/rules/" + name, std::ios::binary);
    return CIni::FromText({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// Fresh live values and open slot, the fixture item and skill tables in the singletons.
class RulesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clear();
        CIni items = FixtureTable("item.txt");
        CItemData::Instance().Load(items);
        CIni skills = FixtureTable("skill.txt");
        CSkillData::Instance().Load(skills);
    }
    void TearDown() override {
        Clear();
        CIni none = CIni::FromText("");
        CItemData::Instance().Load(none);
        CSkillData::Instance().Load(none);
        EngineTest::TearDown();
    }

private:
    static void Clear() {
        CGData::Instance().Reset();
        CGStorageData::Instance() = CGStorageData();
    }
};
