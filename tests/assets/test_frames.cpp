// Every frame that the game names, or builds from a table value, is in the sprite sheets.
#include <gtest/gtest.h>

#include <memory>

#include "AssetAudit.h"
#include "SheetFrames.h"
#include "core/CFrameMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FrameList.h"
#include "rules/CItemData.h"
#include "rules/CSkillData.h"
#include "rules/CSoliderData.h"
#include "rules/SkillType.h"
#include "support/EngineTest.h"

namespace {

// A frame group as its users ask for it.
enum class Kind { Single, Animation, Buttons, Character };
// The name comes without ".png" and, for the numbered kinds, without the number: "ok" as Buttons
// with 3 states means ok1.png, ok2.png and ok3.png. Single and Character ignore states, so their
// entries pass 0.
struct Named {
    std::string name;
    Kind kind;
    int states;  // Buttons: how many numbered frames; Animation: at least how many
};

// The game's own frame manager on the data set's sheets.
class AssetFrames : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset root is shared by the whole process, so the old one is kept and put back in
        // TearDown.
        m_root = eng::FileUtils::shared().assetRoot();
        eng::FileUtils::shared().setAssetRoot(TD_TEST_ASSET_DIR);
        // Created only after the root points at the data set, so that what it loads comes from
        // there.
        frames = std::make_unique<CFrameMgr>();
    }
    void TearDown() override {
        // The manager goes first, while the engine it was built on is still up.
        frames.reset();
        eng::FileUtils::shared().setAssetRoot(m_root);
        EngineTest::TearDown();
    }

    // Whether the game finds the group as its users ask for it.
    void ExpectFrames(const Named& n, const std::string& why) {
        // Adds the reason to every failure reported until this method returns, since the frame
        // name alone does not tell which table row or screen asked for it.
        SCOPED_TRACE(why);
        switch (n.kind) {
            case Kind::Single: EXPECT_NE(frames->GetFrame(n.name), nullptr) << n.name << ".png"; break;
            case Kind::Animation:
                // A minimum and not an exact count, so an animation may gain frames without
                // breaking the test.
                EXPECT_GE(frames->GetFrames(n.name)->count(), static_cast<size_t>(n.states)) << n.name << "1.png ..";
                break;
            case Kind::Buttons:
                // Looks up each number by itself, so a gap is reported by name: with ok1 and ok3
                // present, the failure names ok2.png.
                for (int k = 1; k <= n.states; ++k)
                    EXPECT_NE(frames->GetFrame(n.name + std::to_string(k)), nullptr) << n.name << k << ".png";
                break;
            case Kind::Character: {
                // Each direction gets a fresh list, so frames found for one cannot hide that
                // another has none. One frame per direction is enough.
                for (char d : {'l', 'r', 'u', 'd'})
                    EXPECT_GT(frames->LoadFrame(eng::FrameList::create(), n.name, d), 0) << n.name << "_" << d << "_1.png";
                // The wave preview animates the right-facing frames by their own name.
                EXPECT_GT(frames->GetFrames(n.name + "_r_")->count(), 0u) << n.name << "_r_1.png";
                break;
            }
        }
    }

    std::unique_ptr<CFrameMgr> frames;

private:
    std::string m_root;
};

// Frames that the screens, dialogs and battle name themselves.
const std::vector<Named>& NamedByTheGame() {
    // Built on the first call and then shared, which is why a reference can be returned.
    static const std::vector<Named> frames = [] {
        std::vector<Named> v;
        for (const char* b : {"ok", "cancel", "close", "start", "options", "review", "classic", "survival", "shop",
                              "morecash", "skill", "levelframe", "buy", "get", "getmore", "upgrade", "trash", "drop",
                              "equipbtn", "unequipbtn", "equip_btn", "inventory_btn", "shop_btn", "platform_pre",
                              "platform_next", "pre", "next", "closebtn", "skip", "intro_next", "savedataframe"})
            v.push_back({b, Kind::Buttons, 3});
        // Held to two frames: run1.png and run2.png must exist, and a third is not asked for.
        for (const char* b : {"run", "x", "levelup"}) v.push_back({b, Kind::Buttons, 2});
        v.push_back({"sell", Kind::Buttons, 1});
        v.push_back({"star_s", Kind::Animation, 3});
        for (const char* a : {"bombeffect", "blow", "critical", "freeze_effect", "burn_effect", "angry"})
            v.push_back({a, Kind::Animation, 1});
        // "levelframe" and "critical" are also listed above under another kind. That is no
        // duplicate: levelframe.png is one frame, and levelframe1.png to levelframe3.png are
        // others.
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

TEST_F(AssetFrames, SheetsLoadWithTheirImages) {
    // Uses a cache of its own instead of the frame manager, because it keeps the load errors and
    // can take the intro sheet, which is not among the sheets loaded at start.
    const SheetFrames sheets({"char", "magic", "shop", "intro"});
    // The text after the check is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(sheets.Errors().empty()) << sheets.Errors().front();
}

TEST_F(AssetFrames, FramesTheGameNamesAreInTheSheets) {
    for (const auto& n : NamedByTheGame()) ExpectFrames(n, "named by the game");
    // The intro frames are checked on their own sheet, and Has wants the full file name, unlike
    // the frame manager's lookups above.
    const SheetFrames intro({"intro"});
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(intro.Has("intro" + std::to_string(k) + ".png")) << "intro" << k;
}

TEST_F(AssetFrames, SoldierLevelsHaveCharactersButtonsAndEffects) {
    CSoliderData soldiers(audit::AssetPath("solider.txt").c_str());
    for (int kind = 0; kind < 4; ++kind) {
        const auto& levels = soldiers.GetBaseInfo(kind);
        // The deploy button below takes its picture from the first level, so a kind without levels
        // must stop the test here.
        ASSERT_FALSE(levels.empty());
        // The deploy button (can pay, cannot pay) and the upgrade dialog's pictures.
        ExpectFrames({levels.front().filename, Kind::Buttons, 2}, "deploy button of " + levels.front().name);
        // The deploy button depends on the first level alone, but an upgraded soldier changes its
        // picture, so the walking frames are checked for all levels.
        for (const auto& level : levels) {
            ExpectFrames({level.filename, Kind::Character, 0}, "soldier " + level.name);
            // An effect is optional; an empty name means there is nothing to look up.
            if (!level.effect.empty()) ExpectFrames({level.effect, Kind::Animation, 1}, "effect of " + level.name);
        }
    }
}

TEST_F(AssetFrames, EveryEnemyOfEveryWaveWalksInFourDirections) {
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        auto files = audit::DataFilesOf(audit::LoadMap(battle));
        for (const auto& file : {files.classic, files.endless}) {
            // Reads the raw table instead of going through the battle reader, so the check needs
            // no battle, difficulty or mode to be set.
            CIni data = audit::Table(file);
            // A number up to this count has a section by definition, so the pointer returned by
            // GetSection can be used without a null check.
            for (int w = 1; w <= audit::CountNumbered(data, "wave"); ++w)
                for (const CRecord& group : data.GetSection("wave" + std::to_string(w))->GetRecords())
                    ExpectFrames({group.ToString("name"), Kind::Character, 0}, file + " wave" + std::to_string(w));
        }
    }
}

TEST_F(AssetFrames, ItemsSkillsEventsAndAnimatedTilesHaveTheirPictures) {
    CItemData items(audit::AssetPath("item.txt").c_str());
    // Item ids start at 1 and MaxId is itself an id, hence the inclusive bound.
    for (uint16_t id = 1; id <= items.MaxId(); ++id)
        ExpectFrames({items.GetItem(id)->filename, Kind::Single, 0}, "item " + items.GetItem(id)->name);
    CSkillData skills(audit::AssetPath("skill.txt").c_str());
    for (int type = 0; type < Globaldef::kSkillCount; ++type) {
        // The skill's key doubles as the base name of its button, so a renamed key needs its three
        // frames renamed with it.
        const std::string key = SkillNameFromType(static_cast<unsigned>(type));
        ExpectFrames({key, Kind::Buttons, 3}, "skill screen button");
        const CSkill& skill = skills.GetSkill(type);
        // Not all skills need a spell button or an effect: an empty icon or texture name skips
        // that check, while the skill screen button above is required for each type.
        if (!skill.GetIconName().empty()) ExpectFrames({skill.GetIconName(), Kind::Buttons, 2}, "spell button");
        if (!skill.GetTextureName().empty()) ExpectFrames({skill.GetTextureName(), Kind::Animation, 1}, "spell");
    }
    CIni events = audit::Table("event.txt");
    for (int n = 1; n <= audit::CountNumbered(events, "event"); ++n) {
        // Only the first record of an event is asked for its picture.
        const CRecord* first = audit::FirstRecord(events, "event" + std::to_string(n));
        // CountNumbered proves that the section exists but not that it has a record; an empty
        // section gives null here and must not be read.
        ASSERT_NE(first, nullptr);
        ExpectFrames({first->ToString("filename"), Kind::Single, 0}, "event" + std::to_string(n));
    }
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        eng::TileMapInfo map = audit::LoadMap(battle);
        for (const auto& tileset : map.tilesets)
            for (const auto& [id, properties] : tileset.tileProperties) {
                // Only tiles with an "animation" property name a frame group; the others are drawn
                // from the tileset itself and are passed over.
                auto animation = properties.find("animation");
                if (animation != properties.end())
                    ExpectFrames({animation->second, Kind::Animation, 1}, audit::MapName(battle) + " tile");
            }
    }
}

// A batch node draws from a single texture. The checks above would accept a frame from any sheet
// the manager holds, so this one loads the char sheet alone: an item picture moved to the shop
// sheet would pass there and fail here.
TEST_F(AssetFrames, FramesDrawnThroughABatchOfTheCharSheetAreOnIt) {
    // The soldier pop-up's items and the drag bag's pictures are sprites of batch nodes on "char.png".
    const SheetFrames charSheet({"char"});
    for (const char* frame : {"sell1.png", "levelup1.png", "levelup2.png", "inventory.png", "bag_s.png", "jewel_s.png"})
        EXPECT_TRUE(charSheet.Has(frame)) << frame;
    CItemData items(audit::AssetPath("item.txt").c_str());
    // All items are checked and not just a few, because any of them may end up as a picture in the
    // bag.
    for (uint16_t id = 1; id <= items.MaxId(); ++id)
        EXPECT_TRUE(charSheet.Has(items.GetItem(id)->filename + ".png")) << items.GetItem(id)->filename;
}
