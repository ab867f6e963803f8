// A battle's data file: starting values, endless factors, reward, shop unlocks, entrances, waves.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "battledata/Reward.h"
#include "battlemodel/GroupInfo.h"
#include "state/BattleMode.h"

namespace eng {
class Node;
}
class CIni;
class CMapLayer;
class CWave;

class CBattleData {
public:
    // Reads the battle data file (a data table) and publishes the starting values into CGData.
    CBattleData(const char* file, Globaldef::BATTLEMODE mode);
    // The same from an already opened table.
    CBattleData(const CIni& table, Globaldef::BATTLEMODE mode);
    // Frees the shop ids, the drops and the wave templates; deletes no wave, touches no CGData.
    ~CBattleData();
    CBattleData(const CBattleData&) = delete;
    CBattleData& operator=(const CBattleData&) = delete;

    // Starting lives as read, before the skill bonus.
    int GetInitLife() const { return m_life; }
    // Starting money as read, before the skill bonus.
    int GetInitMoney() const { return m_money; }
    // A copy of the reward when livesLeft > 0, else an all-zero reward without drops.
    Reward GetReward(int livesLeft) const;
    // text followed by n in decimal.
    static std::string CombString(const char* text, int n);
    // Adds to marks the 1-based entrances the group's enemies will take.
    void AddEntry(std::set<int>& marks, const GroupInfo& group) const;

    // The next wave (owned by the caller) with its entrance marks refilled; null when none is left.
    CWave* CreateWave(eng::Node* parent, CMapLayer* map, std::set<int>& marks);
    // Fills an empty wave with an endless wave drawn from the templates; adds its marks.
    void CreateEndlessWave(CWave* wave, std::set<int>& marks);
    // Deletes the wave, if any, and sets the pointer to null.
    void DeleteWave(CWave*& wave);
    // Adds the battle's shop unlocks, in order, to the open save's shop list; does not save.
    void AddItemsToShop();

    // Writes the ten 32-bit fields of the stream form, life through mode, as they lie in memory.
    void Write(std::ostream& out) const;
    // Reads the ten fields of the stream form straight into them; a short read keeps the bytes that
    // arrived, marks the stream bad and stops filling.
    void Read(std::istream& in);

    // Whether any wave holds a group: without one there is no enemy to fight, in either mode.
    bool HasTemplate() const;
    // Whether any group of any wave brings at least one enemy.
    bool HasEnemy() const;
    // Whether an enemy of some group can walk or fly on the map from one of the group's entrances
    // to its exit: without one every wave would end as it starts, in either mode.
    bool HasEnemyOnTheWay(const CMapLayer& map) const;
    // The wave templates in file order, already scaled for the difficulty.
    const std::vector<std::vector<GroupInfo>>& GetWaves() const { return m_waves; }
    // The item ids the battle unlocks in the shop.
    const std::vector<uint16_t>& GetShopItems() const { return m_shopItems; }
    int GetMoneyTotal() const { return m_moneyTotal; }
    int GetDifficulty() const { return m_difficulty; }
    float GetDifficult() const { return m_difficult; }
    int GetFlyInterval() const { return m_flyInterval; }
    int GetWavesSinceFly() const { return m_wavesSinceFly; }
    float GetIncDifficult() const { return m_incDifficult; }
    float GetEndlessScale() const { return m_endlessScale; }
    int GetMode() const { return m_mode; }
    int GetEndlessWaveNo() const { return m_endlessWaveNo; }

private:
    void ReadInit(const CIni& table);
    void ReadReward(const CIni& table);
    void ReadShopItems(const CIni& table);
    void ReadEntries(const CIni& table);
    void ReadWaves(const CIni& table);

    std::vector<std::vector<GroupInfo>> m_waves;
    int m_life = 0;
    int m_money = 0;
    int m_moneyTotal = 0;
    int m_difficulty = 0;
    float m_difficult = 1.0f;
    int m_flyInterval = 0;
    int m_wavesSinceFly = 1;
    float m_incDifficult = 0.0f;
    float m_endlessScale = 1.0f;
    int m_mode = Globaldef::BATTLEMODE_CLASSIC;  // a BATTLEMODE, kept as the int of the stream form
    Reward m_reward;
    std::vector<uint16_t> m_shopItems;
    int m_endlessWaveNo = 0;
};

// Writes the stream form of data.
std::ostream& operator<<(std::ostream& out, const CBattleData& data);
// Reads the stream form into data.
std::istream& operator>>(std::istream& in, CBattleData& data);
