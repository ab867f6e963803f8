// Shared set-up of the battle data tests: fresh live values, an observer log, a scripted generator.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battledata/CBattleData.h"
#include "battlemodel/CWave.h"
#include "datafile/CIni.h"
#include "state/CGData.h"
#include "state/CGDataCallBack.h"
#include "state/CGStorageData.h"
#include "support/EngineTest.h"
#include "util/Random48.h"

// Records every notice as "name:value".
class NoticeLog : public CGDataCallBack {
public:
    std::vector<std::string> notices;
    void OnMoneyChanged(float v) override { notices.push_back("money:" + std::to_string(static_cast<int>(v))); }
    void OnJewelChanged(int v) override { notices.push_back("jewel:" + std::to_string(v)); }
    void OnLifeChanged(int v) override { notices.push_back("life:" + std::to_string(v)); }
    void OnTotalWaveChanged(int v) override { notices.push_back("totalwave:" + std::to_string(v)); }
    void OnWaveChanged(int v) override { notices.push_back("wave:" + std::to_string(v)); }
};

// Numbers the scripted generator hands out; 0 once they run out.
inline std::deque<long>& ScriptedDraws() {
    static std::deque<long> draws;
    return draws;
}

inline long NextScriptedDraw() {
    std::deque<long>& draws = ScriptedDraws();
    if (draws.empty()) return 0;
    const long v = draws.front();
    draws.pop_front();
    return v;
}

class BattleDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CGData::Instance().Reset();
        CGStorageData::Instance().Reset();
        ScriptedDraws().clear();
        Random48::SetSource(NextScriptedDraw);
    }
    void TearDown() override {
        CGData::Instance().Leave(&log);
        Random48::SetSource(nullptr);
        CGData::Instance().Reset();
        EngineTest::TearDown();
    }

    // Battle data of the table text in the mode.
    std::unique_ptr<CBattleData> Make(const std::string& text,
                                      Globaldef::BATTLEMODE mode = Globaldef::BATTLEMODE_CLASSIC) {
        return std::make_unique<CBattleData>(CIni::FromText(text), mode);
    }

    // The wave CreateWave gives, owned here; null when none.
    std::unique_ptr<CWave> Next(CBattleData& data, std::set<int>& marks) {
        return std::unique_ptr<CWave>(data.CreateWave(nullptr, nullptr, marks));
    }

    void Script(std::initializer_list<long> draws) { ScriptedDraws().assign(draws); }

    NoticeLog log;
};
