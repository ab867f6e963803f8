// Every map's battle data files as the battle reads them, at every difficulty and in both modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetAudit.h"
#include "battledata/CBattleData.h"
#include "rules/CSoliderData.h"
#include "state/CGData.h"

namespace {

// Battle, difficulty and entrances pass through the shared CGData and not through the reader's
// arguments, so the tests write to it before loading, and TearDown resets it for whatever runs
// next.
class AssetBattleData : public ::testing::Test {
protected:
    void TearDown() override { CGData::Instance().Reset(); }

    // Loads the file for one battle, difficulty and mode and checks what the battle takes from it.
    void ExpectPlayable(int battle, int difficulty, const std::string& file, Globaldef::BATTLEMODE mode) {
        SCOPED_TRACE(file + " battle " + std::to_string(battle) + " difficulty " + std::to_string(difficulty) +
                     (mode == Globaldef::BATTLEMODE_ENDLESS ? " endless" : " classic"));
        // Both must be set before the reader is built, as its constructor takes only the path and
        // the mode.
        CGData::Instance().SetBattle(battle);
        CGData::Instance().SetLevel(difficulty);
        CBattleData data(audit::AssetPath(file).c_str(), mode);
        EXPECT_GT(data.GetInitLife(), 0);
        // With a cheapest price of 50 the battle must start with at least 100.
        EXPECT_GE(data.GetInitMoney(), 2 * CheapestSoldier()) << "the starting money buys fewer than two soldiers";
        EXPECT_GT(data.GetReward(1).jewel, 0);
        EXPECT_FALSE(data.GetShopItems().empty());
        const auto& entries = CGData::Instance().GetEntries();
        // One entrance that is not for fliers is enough. An empty list fails too, since any_of is
        // then false.
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.fly; }))
            << "no entrance for walking enemies";
        // Without waves the loop below would pass without checking anything. ASSERT leaves only
        // this helper, so the calling test goes on with its next combination.
        ASSERT_FALSE(data.GetWaves().empty());
        for (size_t w = 0; w < data.GetWaves().size(); ++w) {
            // The index counts from 0 and the file's sections from 1, hence w + 1 in the messages.
            EXPECT_FALSE(data.GetWaves()[w].empty()) << "wave" << w + 1 << " sends nobody";
            for (const GroupInfo& group : data.GetWaves()[w]) {
                EXPECT_GT(group.count, 0) << "wave" << w + 1 << " " << group.name;
                EXPECT_GT(group.info.hp, 0) << "wave" << w + 1 << " " << group.name;
                EXPECT_GT(group.info.speed, 0.0f) << "wave" << w + 1 << " " << group.name;
                EXPECT_GT(group.interval, 0.0f) << "wave" << w + 1 << " " << group.name;
            }
        }
    }

    static int CheapestSoldier() {
        // The table is read on the first call only; later calls reuse the price.
        static const int cheapest = [] {
            CSoliderData soldiers(audit::AssetPath("solider.txt").c_str());
            int price = 0;
            for (int kind = 0; kind < 4; ++kind) {
                // Only the first level of each kind counts, and 0 means no price found yet.
                // First-level prices 80, 50, 120 and 60 take the result from 0 to 80 and then to
                // 50, where it stays.
                const auto& levels = soldiers.GetBaseInfo(kind);
                if (!levels.empty() && (price == 0 || levels.front().price < price)) price = levels.front().price;
            }
            return price;
        }();
        return cheapest;
    }
};

}  // namespace

TEST_F(AssetBattleData, EveryBattleIsPlayableAtEveryDifficultyInBothModes) {
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        const auto files = audit::DataFilesOf(audit::LoadMap(battle));
        // Seven battles, three difficulties and two modes make 42 loads; the difficulty changes
        // while the file stays the same.
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            ExpectPlayable(battle, difficulty, files.classic, Globaldef::BATTLEMODE_CLASSIC);
            ExpectPlayable(battle, difficulty, files.endless, Globaldef::BATTLEMODE_ENDLESS);
        }
    }
}

TEST_F(AssetBattleData, LaterBattlesStartWithMoreMoneyAndSendMoreWaves) {
    int money = 0;
    size_t waves = 0;
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        CGData::Instance().SetBattle(battle);
        CBattleData data(audit::AssetPath(audit::DataFilesOf(audit::LoadMap(battle)).classic).c_str(),
                         Globaldef::BATTLEMODE_CLASSIC);
        // Compared with the battle just before, and a tie passes: 100, 100, 150 is fine, while 150
        // followed by 100 fails.
        EXPECT_GE(data.GetInitMoney(), money) << "battle " << battle;
        EXPECT_GE(data.GetWaves().size(), waves) << "battle " << battle;
        money = data.GetInitMoney();
        waves = data.GetWaves().size();
    }
}
