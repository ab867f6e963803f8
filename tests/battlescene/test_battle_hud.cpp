/*
 * Checks the four readouts along the top of the battle screen. The tests send the layer the change
 * notices that the game data would send and read the text back from the labels. Readout indexes
 * are fixed: money, lives, wave, energy.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleTest.h"
#include "battlescene/CEnergyPool.h"
#include "engine/AtlasLabel.h"
#include "engine/SpriteFrameCache.h"

namespace {

class BattleHud : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A fatal failure here keeps the test body from running with a null layer.
        ASSERT_NE(Enter(2), nullptr);
        layer = Layer();
    }
    std::string Shown(int item) const {
        return layer->GetInfoBar().GetItems()[static_cast<std::size_t>(item)]->GetLabel()->string();
    }
    BattleScene* layer = nullptr;
};

TEST_F(BattleHud, InfoBarShowsMoneyLivesWaveAndEnergyAlongTheTopRow) {
    const auto& texts = layer->GetInfoBar().GetItems();
    ASSERT_EQ(texts.size(), 4u);
    const char* icons[] = {"bag.png", "life.png", "wave.png", "energy.png"};
    for (int i = 0; i < 4; ++i) {
        // The readouts are three cells apart, at columns 0, 3, 6 and 9, in row 7, the topmost of
        // the map's eight.
        EXPECT_EQ(texts[i]->GetMapPos().x, 3 * i);
        EXPECT_EQ(texts[i]->GetMapPos().y, 7);
        EXPECT_EQ(texts[i]->displayFrame(), eng::SpriteFrameCache::shared().find(icons[i])) << icons[i];
        EXPECT_EQ(texts[i]->parent(), Scene()) << "the HUD does not scroll";
    }
    // The battle's start published every value.
    EXPECT_EQ(Shown(0), std::to_string(CGData::Instance().GetMoney()));
    EXPECT_EQ(Shown(1), std::to_string(CGData::Instance().GetLife()));
    EXPECT_EQ(Shown(2), "1");

    // The fraction is cut off, not rounded: 12.9 shows 12 and 99.7 shows 99.
    layer->OnMoneyChanged(12.9f);
    EXPECT_EQ(Shown(0), "12") << "digits only";
    layer->OnEnergyChanged(99.7f);
    EXPECT_EQ(Shown(3), "99/" + std::to_string(CEnergyPool::Instance().GetMaxEnergy()));
    layer->OnWaveChanged(4);
    EXPECT_EQ(Shown(2), "4");
    EXPECT_EQ(layer->GetWaveNumber(), 4);
    const std::string before = Shown(0) + Shown(1) + Shown(2) + Shown(3);
    layer->OnJewelChanged(9);
    EXPECT_EQ(Shown(0) + Shown(1) + Shown(2) + Shown(3), before) << "the jewels are not shown";
    layer->OnLifeChanged(3);
    EXPECT_EQ(Shown(1), "3");
    EXPECT_FALSE(layer->IsEnded());
    // The last life ends the battle at once, with no frame in between.
    layer->OnLifeChanged(0);
    EXPECT_EQ(Shown(1), "0");
    EXPECT_TRUE(layer->IsEnded());
}

}  // namespace
