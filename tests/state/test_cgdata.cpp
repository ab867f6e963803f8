/*
 * Checks the game state's setters and the notices they send, through observers that log, tag,
 * change the state or alter the observer list during a call. A setter brings its value into range,
 * stores it and then calls the observers in the order they joined, handing each the value stored
 * at that moment. The last tests cover the item and map copies and how a map point becomes a cell
 * index. The tests use CGData objects of their own, not the singleton.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/CGData.h"

namespace {

// Records every notice as "Name:value".
class Recorder : public CGDataCallBack {
public:
    std::vector<std::string> log;
    void OnEnergyChanged(float v) override { Add("Energy", v); }
    void OnMoneyChanged(float v) override { Add("Money", v); }
    void OnJewelChanged(int v) override { Add("Jewel", v); }
    void OnLifeChanged(int v) override { Add("Life", v); }
    void OnTotalWaveChanged(int v) override { Add("TotalWave", v); }
    void OnWaveChanged(int v) override { Add("Wave", v); }
    void OnPauseChanged(int v) override { Add("Pause", v); }
    void OnBattleChanged(int v) override { Add("Battle", v); }
    void OnLevelChanged(int v) override { Add("Level", v); }
    void OnModeChanged(int v) override { Add("Mode", v); }
    void OnScoreChanged(int v) override { Add("Score", v); }
    void OnMoneyBagChanged(int v) override { Add("MoneyBag", v); }
    void OnItemUpdateChanged(int v) override { Add("ItemUpdate", v); }
    void OnHighLandChanged(int v) override { Add("HighLand", v); }

private:
    // A template so that floats and ints keep their own text: std::to_string gives
    // "Energy:0.000000" for a float but "Life:0" for an int.
    template <typename T>
    void Add(const char* name, T v) {
        log.push_back(std::string(name) + ":" + std::to_string(v));
    }
};

// The 26 calls give 25 notices, since AddMoney(0) sends none. Jewels stop at 200, so 198 + 5 is
// logged as 200, and -300 then gives 0; the reset after it sends 0 again although nothing changed.
// Battles are kept in 1..32 and levels in 0..2, while pause 7 and mode 5 pass through as given.
TEST(CGData, EverySetterClampsStoresAndSendsItsNotice) {
    CGData data;
    Recorder rec;
    data.Join(&rec);
    data.SetEnergy(-1.5f);
    data.SetEnergy(70000.0f);
    data.SetMoney(-5);
    data.SetMoney(70000);
    data.AddMoney(0);
    data.AddMoney(-65536);
    data.AddJewel(198);
    data.AddJewel(5);
    data.AddJewel(-300);
    data.ResetJewel();
    data.SetLife(-1);
    data.SetTotalWave(-3);
    data.SetWave(4);
    data.ResetWave();
    data.SetPause(7);
    data.SetBattle(0);
    data.SetBattle(33);
    data.SetLevel(-1);
    data.SetLevel(3);
    data.SetMode(5);
    data.SetScore(-9);
    data.ToggleMoneyBag();
    data.ToggleMoneyBag();
    data.SetItem(Item());
    data.SetHighLand(70000);
    data.SetHighLand(-1);
    const std::vector<std::string> expected = {
        "Energy:0.000000", "Energy:65535.000000", "Money:0.000000", "Money:65535.000000",
        "Money:0.000000", "Jewel:198", "Jewel:200", "Jewel:0", "Jewel:0", "Life:0", "TotalWave:0",
        "Wave:4", "Wave:0", "Pause:7", "Battle:1", "Battle:32", "Level:0", "Level:2", "Mode:5",
        "Score:0", "MoneyBag:1", "MoneyBag:0", "ItemUpdate:1", "HighLand:65535", "HighLand:0",
    };
    EXPECT_EQ(rec.log, expected);
    EXPECT_EQ(data.GetPause(), 7);
    EXPECT_EQ(data.GetMode(), 5);
    EXPECT_EQ(data.GetLevel(), 2);
    EXPECT_EQ(data.GetBattle(), 32);
    // The recorder is destroyed before data, being declared after it, so it leaves the list first.
    data.Leave(&rec);
}

TEST(CGData, ZeroAddMoneyIsSilentButZeroSetMoneyIsNot) {
    CGData data;
    Recorder rec;
    data.Join(&rec);
    data.AddMoney(0);
    EXPECT_TRUE(rec.log.empty());
    data.SetMoney(0);
    EXPECT_EQ(rec.log.size(), 1u);
    // The sum is held at the money limit of 65535 rather than at the limit of its type.
    data.AddMoney(INT32_MAX);
    EXPECT_EQ(data.GetMoney(), 65535);
    data.Leave(&rec);
}

TEST(CGData, ObserversAreCalledOnceInRegistrationOrder) {
    CGData data;
    std::vector<int> order;
    struct Tagged : CGDataCallBack {
        std::vector<int>* order;
        int tag;
        Tagged(std::vector<int>* o, int t) : order(o), tag(t) {}
        void OnLifeChanged(int) override { order->push_back(tag); }
    } a(&order, 1), b(&order, 2), c(&order, 3);
    data.Join(&b);
    data.Join(&a);
    // Joining twice adds no second entry and keeps the first place; leaving a second time does
    // nothing.
    data.Join(&b);
    data.Join(&c);
    data.Leave(&a);
    data.Leave(&a);
    data.SetLife(3);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

// Changes the life from inside a notice; later observers see the stored value.
struct Lowerer : CGDataCallBack {
    CGData* data;
    explicit Lowerer(CGData* d) : data(d) {}
    void OnLifeChanged(int v) override {
        // The condition ends the recursion: the nested notice carries 5, which is not above 5.
        if (v > 5) data->SetLife(5);
    }
};

TEST(CGData, LaterObserversReadTheValueAnEarlierHandlerStored) {
    CGData data;
    Lowerer lower(&data);
    Recorder rec;
    // This order is what the test needs: the lowering observer has to run before the recorder.
    // SetLife(9) reaches it first, its SetLife(5) sends a full round that logs "Life:5", and the
    // outer round then logs the stored 5 instead of 9.
    data.Join(&lower);
    data.Join(&rec);
    data.SetLife(9);
    // The nested notice runs whole first; the outer one then passes the stored 5.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"Life:5", "Life:5"}));
}

// Joins or leaves other observers while a notice is running.
struct Meddler : CGDataCallBack {
    CGData* data;
    CGDataCallBack* join = nullptr;
    CGDataCallBack* leave = nullptr;
    explicit Meddler(CGData* d) : data(d) {}
    void OnScoreChanged(int) override {
        if (join) data->Join(join);
        if (leave) data->Leave(leave);
    }
};

TEST(CGData, NoticeGoesToTheListAtItsStartAndSkipsObserversThatLeft) {
    CGData data;
    Meddler meddler(&data);
    Recorder joined, left, stays;
    meddler.join = &joined;
    meddler.leave = &left;
    // The meddler joins first, so its changes to the list happen before the other two are reached.
    data.Join(&meddler);
    data.Join(&left);
    data.Join(&stays);
    data.SetScore(1);
    EXPECT_TRUE(joined.log.empty());
    EXPECT_TRUE(left.log.empty());
    EXPECT_EQ(stays.log.size(), 1u);
    // From here the list stays as it is. The observer added during the first notice gets the
    // second one, and the one removed still gets none.
    meddler.join = meddler.leave = nullptr;
    data.SetScore(2);
    EXPECT_EQ(joined.log.size(), 1u);
    EXPECT_TRUE(left.log.empty());
    EXPECT_EQ(stays.log.size(), 2u);
}

TEST(CGData, ItemAndMapDataAreCopies) {
    CGData data;
    Item item;
    item.physical = Unit(5, 20);
    item.name = "bonus";
    data.SetItem(item);
    EXPECT_EQ(data.GetItem().physical.percent, 20);
    EXPECT_EQ(data.GetItem().name, "bonus");
    MapData map;
    map.width = 2;
    map.height = 1;
    map.cells = {4, 6};
    data.SetMapData(map);
    // With one row of width 2, point (1, 0) is cell 1, which holds 6.
    EXPECT_EQ(data.GetMapData().GetGid({1, 0}), 6);
}

// The index is (height - 1 - y) * width + x, so y = 7 is the first stored row and (0, 0) gives 7 *
// 10 = 70. Each coordinate needs its own range check: (-1, 0) would otherwise give 69, a valid
// cell of another row.
TEST(MapData, IndexRunsFromTheTopRowAndIsMinusOneOutside) {
    MapData map;
    map.width = 10;
    map.height = 8;
    map.cells.assign(80, 0);
    map.cells[70] = 42;
    struct Case {
        Globaldef::Point p;
        int pos;
    };
    for (const Case& c : {Case{{0, 7}, 0}, Case{{0, 0}, 70}, Case{{9, 0}, 79}, Case{{10, 0}, -1},
                          Case{{0, 8}, -1}, Case{{-1, 0}, -1}, Case{{0, -1}, -1}}) {
        EXPECT_EQ(map.GetPos(c.p), c.pos) << c.p.x << "," << c.p.y;
    }
    EXPECT_EQ(map.GetGid({0, 0}), 42);
    EXPECT_EQ(map.GetGid({10, 0}), 0);
    // An empty map has no cell at any point, so the result is 0, as for points outside.
    EXPECT_EQ(MapData().GetGid({0, 0}), 0);
}

}  // namespace
