// Every frame that the game names, or builds from a table value, is in the sprite sheets.
#include <gtest/gtest.h>

#include "AssetAudit.h"
#include "SheetFrames.h"
#include "rules/CItemData.h"
#include "rules/CSkillData.h"
#include "rules/CSoliderData.h"
#include "rules/SkillType.h"

namespace {

// A frame group as its users ask for it.
enum class Kind { Single, Animation, Buttons, Character };
struct Named {
    std::string name;
    Kind kind;
    int states;  // Buttons: how many numbered frames; Animation: at least how many
};

void ExpectFrames(const SheetFrames& sheets, const Named& n, const std::string& why) {
    SCOPED_TRACE(why);
    switch (n.kind) {
        case Kind::Single: EXPECT_TRUE(sheets.Has(n.name + ".png")) << n.name << ".png"; break;
        case Kind::Animation:
        case Kind::Buttons:
            for (int k = 1; k <= n.states; ++k) EXPECT_TRUE(sheets.Has(n.name + std::to_string(k) + ".png")) << n.name << k;
            break;
        case Kind::Character:
            for (const char* d : {"_l_", "_r_", "_u_", "_d_"})
                EXPECT_TRUE(sheets.Has(n.name + d + "1.png")) << n.name << d << "1.png";
            break;
    }
}

// Frames that the screens, dialogs and battle name themselves.
const std::vector<Named>& NamedByTheGame() {
    static const std::vector<Named> frames = [] {
        std::vector<Named> v;
        for (const char* b : {"ok", "cancel", "close", "start", "options", "review", "classic", "survival", "shop",
                              "morecash", "skill", "levelframe", "buy", "get", "getmore", "upgrade", "trash", "drop",
                              "equipbtn", "unequipbtn", "equip_btn", "inventory_btn", "shop_btn", "platform_pre",
                              "platform_next", "pre", "next", "closebtn", "skip", "intro_next", "savedataframe"})
            v.push_back({b, Kind::Buttons, 3});
        for (const char* b : {"run", "x", "levelup"}) v.push_back({b, Kind::Buttons, 2});
        v.push_back({"sell", Kind::Buttons, 1});
        v.push_back({"star_s", Kind::Animation, 3});
        for (const char* a : {"bombeffect", "blow", "critical", "freeze_effect", "burn_effect", "angry"})
            v.push_back({a, Kind::Animation, 1});
        for (const char* s : {"messagebox", "help", "victory", "defeat", "optiondialog", "playnewgame", "reviewdialog",
                              "upgradedlg", "medalbackground", "platform_equipment", "platform_inventory",
                              "platform_shop", "platform_inventory2", "chain", "option_choose", "star2", "lock",
                              "lock_large", "iconframe", "upgradechoose", "levelframe", "skillframe", "bag", "life",
                              "wave", "energy", "bag_s", "jewel_s", "jewel", "hp", "entrymark", "inventory", "cloud1",
                              "cloud2", "physical", "fire", "water", "air", "earth", "speed", "range", "critical",
                              "slow", "dazzle", "poison3", "splash"})
            v.push_back({s, Kind::Single, 0});
        return v;
    }();
    return frames;
}

}  // namespace

TEST(AssetFrames, SheetsLoadWithTheirImages) {
    const SheetFrames sheets({"char", "magic", "shop", "intro"});
    EXPECT_TRUE(sheets.Errors().empty()) << sheets.Errors().front();
}

TEST(AssetFrames, FramesTheGameNamesAreInTheSheets) {
    const SheetFrames sheets;
    for (const auto& n : NamedByTheGame()) ExpectFrames(sheets, n, "named by the game");
    const SheetFrames intro({"intro"});
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(intro.Has("intro" + std::to_string(k) + ".png")) << "intro" << k;
}

TEST(AssetFrames, SoldierLevelsHaveCharactersButtonsAndEffects) {
    const SheetFrames sheets;
    CSoliderData soldiers(audit::AssetPath("solider.txt").c_str());
    for (int kind = 0; kind < 4; ++kind) {
        const auto& levels = soldiers.GetBaseInfo(kind);
        ASSERT_FALSE(levels.empty());
        // The deploy button (can pay, cannot pay) and the upgrade dialog's pictures.
        ExpectFrames(sheets, {levels.front().filename, Kind::Buttons, 2}, "deploy button of " + levels.front().name);
        for (const auto& level : levels) {
            ExpectFrames(sheets, {level.filename, Kind::Character, 0}, "soldier " + level.name);
            if (!level.effect.empty()) ExpectFrames(sheets, {level.effect, Kind::Animation, 1}, "effect of " + level.name);
        }
    }
}

TEST(AssetFrames, EveryEnemyOfEveryWaveWalksInFourDirections) {
    const SheetFrames sheets;
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        auto files = audit::DataFilesOf(audit::LoadMap(battle));
        for (const auto& file : {files.classic, files.endless}) {
            CIni data = audit::Table(file);
            for (int w = 1; w <= audit::CountNumbered(data, "wave"); ++w)
                for (const CRecord& group : data.GetSection("wave" + std::to_string(w))->GetRecords())
                    ExpectFrames(sheets, {group.ToString("name"), Kind::Character, 0}, file + " wave" + std::to_string(w));
        }
    }
}

TEST(AssetFrames, ItemsSkillsEventsAndAnimatedTilesHaveTheirPictures) {
    const SheetFrames sheets;
    CItemData items(audit::AssetPath("item.txt").c_str());
    for (uint16_t id = 1; id <= items.MaxId(); ++id)
        ExpectFrames(sheets, {items.GetItem(id)->filename, Kind::Single, 0}, "item " + items.GetItem(id)->name);
    CSkillData skills(audit::AssetPath("skill.txt").c_str());
    for (int type = 0; type < Globaldef::kSkillCount; ++type) {
        const std::string key = SkillNameFromType(static_cast<unsigned>(type));
        ExpectFrames(sheets, {key, Kind::Buttons, 3}, "skill screen button");
        const CSkill& skill = skills.GetSkill(type);
        if (!skill.GetIconName().empty()) ExpectFrames(sheets, {skill.GetIconName(), Kind::Buttons, 2}, "spell button");
        if (!skill.GetTextureName().empty()) ExpectFrames(sheets, {skill.GetTextureName(), Kind::Animation, 1}, "spell");
    }
    CIni events = audit::Table("event.txt");
    for (int n = 1; n <= audit::CountNumbered(events, "event"); ++n) {
        const CRecord* first = audit::FirstRecord(events, "event" + std::to_string(n));
        ASSERT_NE(first, nullptr);
        ExpectFrames(sheets, {first->ToString("filename"), Kind::Single, 0}, "event" + std::to_string(n));
    }
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        eng::TileMapInfo map = audit::LoadMap(battle);
        for (const auto& tileset : map.tilesets)
            for (const auto& [id, properties] : tileset.tileProperties) {
                auto animation = properties.find("animation");
                if (animation != properties.end())
                    ExpectFrames(sheets, {animation->second, Kind::Animation, 1}, audit::MapName(battle) + " tile");
            }
    }
}

TEST(AssetFrames, FramesDrawnThroughABatchOfTheCharSheetAreOnIt) {
    // The soldier pop-up's items and the drag bag's pictures are sprites of batch nodes on "char.png".
    const SheetFrames charSheet({"char"});
    for (const char* frame : {"sell1.png", "levelup1.png", "levelup2.png", "inventory.png", "bag_s.png", "jewel_s.png"})
        EXPECT_TRUE(charSheet.Has(frame)) << frame;
    CItemData items(audit::AssetPath("item.txt").c_str());
    for (uint16_t id = 1; id <= items.MaxId(); ++id)
        EXPECT_TRUE(charSheet.Has(items.GetItem(id)->filename + ".png")) << items.GetItem(id)->filename;
}
