// Every item id that a table hands out names an item of the item table.
#include <gtest/gtest.h>

#include "AssetAudit.h"
#include "rules/CItemData.h"
#include "rules/CSoliderData.h"

namespace {

// One use of an item id and where it was found.
struct ItemRef {
    std::string where;
    int id;
};

// Appends the item ids of one battle data table to refs, so one list can gather several files. It
// reads reward1 to reward3, shopitems1 to shopitems3 and the waves; a reward or shop section that
// is absent adds nothing.
void AddDrops(const CIni& data, const std::string& file, std::vector<ItemRef>& refs) {
    for (int d = 1; d <= 3; ++d) {
        const std::string reward = "reward" + std::to_string(d), shop = "shopitems" + std::to_string(d);
        // Record 0 of a reward section holds the gold and jewels, so items start at record 1 and a
        // section with a single record adds none. Shop lists have no such leading record and are
        // read from the start.
        if (const CSection* s = data.GetSection(reward))
            for (size_t r = 1; r < s->GetRecords().size(); ++r)
                refs.push_back({file + " " + reward, s->GetRecords()[r].ToInt("item")});
        if (const CSection* s = data.GetSection(shop))
            for (const CRecord& record : s->GetRecords()) refs.push_back({file + " " + shop, record.ToInt("item")});
    }
    for (int w = 1; w <= audit::CountNumbered(data, "wave"); ++w) {
        for (const CRecord& group : data.GetSection("wave" + std::to_string(w))->GetRecords()) {
            // Keys item1, item2 and so on are read until the first empty one: a group with item1
            // and item3 but no item2 gives just item1. Each value holds an id and a chance; the
            // chance is not kept.
            for (int k = 1; !group.ToString("item" + std::to_string(k)).empty(); ++k) {
                int id = 0, chance = 0;
                group.ToInt("item" + std::to_string(k), id, chance);
                refs.push_back({file + " wave" + std::to_string(w) + " " + group.ToString("name"), id});
            }
        }
    }
}

std::vector<ItemRef> AllItemRefs() {
    std::vector<ItemRef> refs;
    CItemData items(audit::AssetPath("item.txt").c_str());
    for (uint16_t id : items.GetInitShop()) refs.push_back({"initshop", id});
    CSoliderData soldiers(audit::AssetPath("solider.txt").c_str());
    for (int kind = 0; kind < 4; ++kind)
        for (const auto& level : soldiers.GetBaseInfo(kind))
            if (level.item != 0) refs.push_back({"soldier level " + level.name, level.item});
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        auto files = audit::DataFilesOf(audit::LoadMap(battle));
        AddDrops(audit::Table(files.classic), files.classic, refs);
        // One file may serve both modes; scanning it once keeps its ids from being listed, and
        // reported, twice.
        if (files.endless != files.classic) AddDrops(audit::Table(files.endless), files.endless, refs);
    }
    return refs;
}

}  // namespace

TEST(AssetItemRefs, EveryDropRewardShopAndLevelItemExists) {
    CItemData items(audit::AssetPath("item.txt").c_str());
    const auto refs = AllItemRefs();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(refs.empty());
    for (const auto& ref : refs)
        EXPECT_NE(items.GetItem(static_cast<uint16_t>(ref.id)), nullptr) << ref.where << " names item " << ref.id;
}

TEST(AssetItemRefs, EveryBattleUnlocksShopItemsAtEveryDifficulty) {
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        const std::string file = audit::DataFilesOf(audit::LoadMap(battle)).classic;
        CIni data = audit::Table(file);
        for (int d = 1; d <= 3; ++d) {
            const CSection* shop = data.GetSection("shopitems" + std::to_string(d));
            EXPECT_TRUE(shop && !shop->GetRecords().empty()) << file << " shopitems" << d;
        }
    }
}
