// The item, skill, soldier and event tables as their loaders read them.
#include <gtest/gtest.h>

#include <set>

#include "AssetAudit.h"
#include "rules/CEventData.h"
#include "rules/CItemData.h"
#include "rules/CSkillData.h"
#include "rules/CSoliderData.h"
#include "rules/SkillType.h"
#include "rules/SoliderType.h"

namespace {
// Indexed by soldier kind in failure traces, so the order follows the kind numbers and there must
// be a name for each kind below kSoliderKinds.
const char* const kKinds[] = {"gun", "tank", "tower", "ml"};
constexpr int kLevels = 9;

CItemData Items() { return CItemData(audit::AssetPath("item.txt").c_str()); }
}  // namespace

TEST(AssetRules, ItemTableHasEveryItemSectionNamedAndPictured) {
    CItemData items = Items();
    ASSERT_GT(items.MaxId(), 0);
    // The highest id must equal the number of item sections, so that ids run from 1 without a gap
    // and the loop below can expect an item for each.
    EXPECT_EQ(items.MaxId(), audit::CountNumbered(audit::Table("item.txt"), "item"));
    for (uint16_t id = 1; id <= items.MaxId(); ++id) {
        const Item* item = items.GetItem(id);
        ASSERT_NE(item, nullptr) << "item" << id;
        EXPECT_NE(item->name, "") << "item" << id;
        EXPECT_EQ(item->filename.find(' '), std::string::npos) << "item" << id << " picture " << item->filename;
    }
    EXPECT_FALSE(items.GetInitShop().empty()) << "the shop offers nothing at first";
}

TEST(AssetRules, ItemsOpenBothLockedSlotsAndArePricedInJewelsOnly) {
    CItemData items = Items();
    // A set, because several items may open the same slot. The exact comparison at the end fails
    // both when slot 4 or 5 has no item and when an item opens another slot, such as 6.
    std::set<int> slots;
    bool jewels = false;
    for (uint16_t id = 1; id <= items.MaxId(); ++id) {
        const Item* item = items.GetItem(id);
        if (item->unlock_slot > 0) slots.insert(item->unlock_slot);
        EXPECT_EQ(item->buy_gold, 0) << "item" << id << " needs gold, which no battle pays and no screen shows";
        jewels = jewels || item->buy_jewel > 0;
    }
    EXPECT_EQ(slots, (std::set<int>{4, 5})) << "a new game has 3 open slots; items must open the 4th and the 5th";
    EXPECT_TRUE(jewels);
}

TEST(AssetRules, EverySkillHasLevelsAndEverySpellItsPictures) {
    CSkillData skills(audit::AssetPath("skill.txt").c_str());
    for (int type = 0; type < Globaldef::kSkillCount; ++type) {
        const CSkill& skill = skills.GetSkill(type);
        SCOPED_TRACE(SkillNameFromType(static_cast<unsigned>(type)));
        EXPECT_GT(skill.GetLevelCount(), 0);
        // Skill levels are numbered from 1 up to and including the level count, unlike the
        // zero-based skill types.
        for (int n = 1; n <= skill.GetLevelCount(); ++n) EXPECT_EQ(skill.GetLevel(n)->buy_gold, 0) << "level " << n
            << " needs gold, which no battle pays";
        // Types from 6 up are the spells, which must also have a picture, an icon, an energy price
        // and a range; types 0 to 5 are held just to the checks above.
        if (type >= 6) {
            EXPECT_NE(skill.GetTextureName(), "");
            EXPECT_NE(skill.GetIconName(), "");
            for (int n = 1; n <= skill.GetLevelCount(); ++n) {
                EXPECT_GT(skill.GetLevel(n)->hire_price.value, 0) << "spell level " << n << " costs no energy";
                EXPECT_GT(skill.GetLevel(n)->range.value, 0) << "spell level " << n << " has no range";
            }
        }
    }
}

TEST(AssetRules, EverySoldierKindHasNineLevelsThatCanBePlayed) {
    CSoliderData soldiers(audit::AssetPath("solider.txt").c_str());
    for (int kind = 0; kind < Globaldef::kSoliderKinds; ++kind) {
        SCOPED_TRACE(kKinds[kind]);
        const auto& levels = soldiers.GetBaseInfo(kind);
        ASSERT_EQ(levels.size(), static_cast<size_t>(kLevels));
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto& level = levels[i];
            SCOPED_TRACE("level " + std::to_string(i + 1));
            EXPECT_NE(level.name, "");
            EXPECT_NE(level.filename, "");
            EXPECT_GT(level.price, 0);
            EXPECT_GT(level.speed, 0.0f);
            EXPECT_GE(level.range, 1.0f);
            // The sum lets a level deal one kind of damage alone: 0 physical and 5 fire passes, 0
            // and 0 fails.
            EXPECT_GT(level.physical + level.fire, 0);
            EXPECT_EQ(level.maxlevel, kLevels);
        }
    }
}

TEST(AssetRules, SoldiersShootProjectilesOfSeveralKindsAndSomeHitDirectly) {
    CSoliderData soldiers(audit::AssetPath("solider.txt").c_str());
    std::set<int> kinds;
    bool direct = false;
    for (int kind = 0; kind < Globaldef::kSoliderKinds; ++kind) {
        for (const auto& level : soldiers.GetBaseInfo(kind)) {
            // An empty effect means the soldier hits directly, without a projectile, so its
            // effect_type is left out of the projectile kinds. The check against EFFECT_BLOW still
            // applies to it.
            if (level.effect.empty()) direct = true;
            else kinds.insert(level.effect_type);
            EXPECT_NE(level.effect_type, Globaldef::EFFECT_BLOW) << level.name << " would deal no damage";
        }
    }
    EXPECT_TRUE(direct);
    EXPECT_GE(kinds.size(), 3u);
}

TEST(AssetRules, EveryEventLoadsWithAllItsConditions) {
    CIni table = audit::Table("event.txt");
    CEventData events;
    events.Load(table);
    const int sections = audit::CountNumbered(table, "event");
    ASSERT_GT(sections, 0);
    // The sizes must agree before the loop, which pairs section event n with element n - 1; an
    // event dropped during loading would shift the later pairs.
    ASSERT_EQ(events.GetEvents().size(), static_cast<size_t>(sections)) << "an event has no valid result";
    for (int n = 1; n <= sections; ++n) {
        // A condition key that is not valid ends the reading of its kind, dropping the later ones.
        const CRecord& record = table.GetSection("event" + std::to_string(n))->GetRecords().at(1);
        // Recounts from the raw record how many conditions were written, by keys that start with
        // map or skill (rfind at position 0 is a prefix test). A record with map1, map2 and skill1
        // must give 3 loaded conditions.
        size_t keys = 0;
        for (const auto& [key, value] : record.GetPairs())
            if (key.rfind("map", 0) == 0 || key.rfind("skill", 0) == 0) ++keys;
        EXPECT_EQ(events.GetEvents()[n - 1].GetConditions().GetCount(), keys) << "event" << n;
    }
}

TEST(AssetRules, EverySkillCanBeUnlocked) {
    // A new game starts with every skill locked; only an event opens one.
    CIni table = audit::Table("event.txt");
    CEventData events;
    events.Load(table);
    // Result types outside the skill range do no harm in the set, since just the types below
    // kSkillCount are looked up.
    std::set<int> unlocked;
    for (const Event& event : events.GetEvents()) unlocked.insert(event.GetResult().GetSkillType());
    for (int type = 0; type < Globaldef::kSkillCount; ++type)
        EXPECT_TRUE(unlocked.count(type)) << SkillNameFromType(static_cast<unsigned>(type)) << " is never unlocked";
}
