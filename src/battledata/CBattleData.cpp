/*
 * Fills a battle from its ini table section by section and publishes starting money and lives, the
 * entrances and the wave total into the CGData singleton. The difficulty comes from CGData before
 * anything is read, because the reward and shop section names and the scaling of the wave groups
 * depend on it. Entrances must be read before waves, since a group's entrance number is clamped to
 * how many there are. Shop ids stay in the object until AddItemsToShop passes them on.
 */
#include "battledata/CBattleData.h"

#include "attr/AttrLoad.h"
#include "battledata/GroupReader.h"
#include "battledata/ItemId.h"
#include "core/TableBounds.h"
#include "datafile/CIni.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "util/Truncate.h"

namespace {

// The first record of a section, or an empty record when it has none.
const CRecord& FirstRecord(const CSection* section) {
    return Globaldef::RecordOrEmpty(section && !section->GetRecords().empty() ? &section->GetRecords().front() : nullptr);
}

}  // namespace

CBattleData::CBattleData(const char* file, Globaldef::BATTLEMODE mode) : CBattleData(CIni(file), mode) {}

CBattleData::CBattleData(const CIni& table, Globaldef::BATTLEMODE mode)
    : m_difficulty(CGData::Instance().GetLevel()), m_mode(mode) {
    ReadInit(table);
    ReadReward(table);
    ReadShopItems(table);
    ReadEntries(table);
    ReadWaves(table);
    CGData& data = CGData::Instance();
    data.SetTotalWave(static_cast<int>(m_waves.size()));
    data.ResetWave();
}

CBattleData::~CBattleData() {
    m_shopItems.clear();
    m_reward.drops.clear();
    m_waves.clear();
}

void CBattleData::ReadInit(const CIni& table) {
    const CRecord& init = FirstRecord(table.GetSection("init"));
    CGData& data = CGData::Instance();
    const Item& bonus = data.GetItem();
    // The members keep the values as read, while CGData gets them with the bonus applied; the
    // money total that endless hit points grow from therefore starts without the bonus.
    m_money = m_moneyTotal = Globaldef::RecordInt(init, "money", 0, kMaxMoney);
    data.SetMoney(bonus.init_gold.GetResult(m_money));
    m_life = Globaldef::RecordInt(init, "life", 0, kMaxLives);
    data.SetLife(bonus.init_life.GetResult(m_life));
    data.ResetJewel();
    m_difficult = Globaldef::RecordFloat(init, "difficult");
    // Written as a negated test so that NaN, which fails every comparison, also becomes 1, like
    // zero and negative factors.
    if (!(m_difficult >= 0.0000001f)) m_difficult = 1.0f;
    m_flyInterval = Globaldef::TruncToInt(init.ToDouble("flyinterval"));
    m_incDifficult = Globaldef::RecordFloat(init, "incdifficult");
}

void CBattleData::ReadReward(const CIni& table) {
    // Difficulty counts from 0 but sections from 1, so difficulty 0 reads "reward1".
    const CSection* section = table.GetSection(CombString("reward", m_difficulty + 1));
    if (!section || section->GetRecords().empty()) return;
    const std::vector<CRecord>& records = section->GetRecords();
    m_reward.gold = Globaldef::RecordInt(records.front(), "gold", 0, kMaxRewardCount);
    m_reward.jewel = Globaldef::RecordInt(records.front(), "jewel", 0, kMaxRewardCount);
    // The first record gives only gold and jewel; drops start at the second.
    for (size_t i = 1; i < records.size(); ++i) {
        const int item = records[i].ToInt("item");
        const int prob = records[i].ToInt("item_prob");
        // The id check must come before the cast, which would wrap 65537 to item 1.
        if (prob > 0 && IsItemId(item)) m_reward.drops.push_back({static_cast<uint16_t>(item), prob});
    }
}

void CBattleData::ReadShopItems(const CIni& table) {
    const CSection* section = table.GetSection(CombString("shopitems", m_difficulty + 1));
    if (!section) return;
    for (const CRecord& record : section->GetRecords()) {
        const int item = record.ToInt("item");
        if (IsItemId(item)) m_shopItems.push_back(static_cast<uint16_t>(item));
    }
}

void CBattleData::ReadEntries(const CIni& table) {
    std::vector<Entry>& entries = CGData::Instance().GetEntries();
    // Cleared before the section is looked up, so a table without entrances does not keep those of
    // an earlier battle.
    entries.clear();
    const CSection* section = table.GetSection("entry");
    if (!section) return;
    for (const CRecord& record : section->GetRecords()) {
        Entry entry;
        entry.Load(&record);
        entries.push_back(entry);
    }
}

void CBattleData::ReadWaves(const CIni& table) {
    const int entryCount = static_cast<int>(CGData::Instance().GetEntries().size());
    // Stops at the first missing number: with wave1, wave2 and wave4 only two waves are read. A
    // section without records still counts as an empty wave.
    for (int n = 1;; ++n) {
        const CSection* section = table.GetSection(CombString("wave", n));
        if (!section) return;
        std::vector<GroupInfo> wave;
        for (const CRecord& record : section->GetRecords()) {
            wave.push_back(ReadGroup(record, entryCount));
            wave.back().SetLevel(m_difficulty);
        }
        m_waves.push_back(std::move(wave));
    }
}

Reward CBattleData::GetReward(int livesLeft) const {
    return livesLeft > 0 ? m_reward : Reward();
}

std::string CBattleData::CombString(const char* text, int n) {
    return std::string(text ? text : "") + std::to_string(n);
}

void CBattleData::AddItemsToShop() {
    CShopItems& shop = CGStorageData::Instance().shopItems;
    for (uint16_t id : m_shopItems) shop.AddItem(id);
}
