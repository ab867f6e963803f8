// The equipment screen: slots, the bag picker, equipping, opening slots and the figures.
#include <gtest/gtest.h>

#include "ItemScreenTest.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "rules/SoliderType.h"
#include "screens/CBag.h"
#include "screens/CEquipScene.h"
#include "screens/CItemInfoDialog.h"
#include "ui/CMenuItemFrame.h"

namespace {

// Item 1 burns, item 2 shoots flyers, items 3 and 4 open slots 4 and 5.
const char* const kItems =
    "item1 {\nname=Burner,filename=item_napalm,poison=5,poison_prob=20,poison_time=2.5,buy_jewel=16\n}\n"
    "item2 {\nname=Flak,filename=item_flak,fire=3,buy_jewel=10\n}\n"
    "item3 {\nname=Key4,filename=item_key4,unlock_slot=4,buy_jewel=40\n}\n"
    "item4 {\nname=Key5,filename=item_key5,unlock_slot=5,buy_jewel=80\n}\n";

// The slot centres in design points, used both to check the icons and to aim the taps.
constexpr eng::Point kSlots[5] = {{167, 220}, {120, 143}, {214, 143}, {140, 65}, {195, 65}};
// Indexes of the value labels, so the order must match the rows of the screen.
enum Row { PRICE, DAMAGE_G, DAMAGE_A, RANGE, SPEED, CRITICAL, BURN, SLOW, FREEZE, SPLASH };

// The figures shown come from CSoliderData, which works the equipped items into them. They must be
// updated after the item table is replaced, and again whenever a test changes the equipment behind
// the screen's back.
class EquipScreen : public ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        UseItems(kItems);
        CSoliderData::Instance().UpdateSoliderInfo();
    }
    void TearDown() override {
        // The base teardown comes first, so that the figures are then updated from the state it
        // leaves and not from this test's items.
        ItemScreenTest::TearDown();
        CSoliderData::Instance().UpdateSoliderInfo();
    }
    CEquipScene* Open() { return Show<CEquipScene>(SCENE_EQUIP); }
    // A reference into the open save, so tests can both set up and check the equipment through it.
    static CEquipUnit& Unit(int kind) { return Save().equip[static_cast<size_t>(kind)]; }
    static void TapSlot(int s) { Tap(kSlots[s].x, kSlots[s].y); }
    static std::string Value(CEquipScene* scene, Row row) { return scene->GetValueLabel(row)->string(); }
    static bool Shown(const eng::Node* node) { return node && node->isVisible(); }
    // Opens the picker from an empty slot and picks a bag cell of its first page.
    static void Pick(CEquipScene* scene, int slot, int cell) {
        TapSlot(slot);
        // A failed ASSERT leaves only this helper and the test runs on, so callers that need the
        // dialog check it themselves.
        ASSERT_NE(scene->GetBag(), nullptr);
        TapCell(scene->GetBag(), cell);
    }
};

TEST_F(EquipScreen, ANewGameShowsThreeOpenSlotsAndTheFourKinds) {
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    for (int s = 0; s < 5; ++s) {
        eng::Sprite* icon = scene->GetSlotIcon(s);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->position(), kSlots[s]);
        // The first three slots are open and empty, so their icons are hidden; the last two show
        // the lock.
        EXPECT_EQ(Shown(icon), s >= 3) << s;
        if (s >= 3) {
            EXPECT_EQ(icon->displayFrame(), CFrameMgr::Instance().GetFrame("lock"));
        }
    }
    ASSERT_EQ(scene->GetKindButtons().size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scene->GetKindButtons()[k]->position(), eng::Point(438, 228 - 43.0f * k));
    EXPECT_EQ(scene->GetIconFrame()->position(), eng::Point(438, 228));
    // The screen shows the figures of the first level.
    const Globaldef::SoliderInfo& gun = CSoliderData::Instance().GetSoliderInfo(0).front();
    EXPECT_EQ(Value(scene, PRICE), std::to_string(gun.price));
    EXPECT_EQ(Value(scene, BURN), "0 0%");
    EXPECT_EQ(Value(scene, SPLASH), "1");
}

TEST_F(EquipScreen, EquippingMovesTheItemIntoTheSlotAndShowsItsBonus) {
    Save().items[5] = 1;
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    Pick(scene, 0, 5);
    ASSERT_NE(scene->GetDialog(), nullptr);
    EXPECT_EQ(scene->GetDialog()->GetButton1Name(), "equipbtn");
    EXPECT_FALSE(scene->GetKindButtons()[1]->isEnabled()) << "kinds wait while the picker is open";
    TapNode(scene->GetDialog()->GetButton1());
    EXPECT_EQ(scene->GetBag(), nullptr);
    EXPECT_TRUE(scene->GetKindButtons()[1]->isEnabled());
    EXPECT_EQ(Save().items[5], 0);
    EXPECT_EQ(Unit(0).item[0], 1);
    EXPECT_TRUE(Shown(scene->GetSlotIcon(0)));
    // The burn total is damage times duration, 5 * 2.5 = 12.5, followed by the chance of 20%.
    EXPECT_EQ(Value(scene, BURN), "12.5 20%");
    // Equipping also saves, so the slot file already holds the change.
    EXPECT_EQ(Written().equip[0].item[0], 1);
    // Another kind does not show it; the frame moves.
    TapNode(scene->GetKindButtons()[1]);
    EXPECT_EQ(scene->GetIconFrame()->position(), scene->GetKindButtons()[1]->position());
    EXPECT_FALSE(Shown(scene->GetSlotIcon(0)));
    EXPECT_EQ(Value(scene, BURN), "0 0%");
}

TEST_F(EquipScreen, AKindThatCannotShootFlyersShowsNoAirDamage) {
    Unit(Globaldef::SOLIDER_TANK).item[0] = 2;
    // The item was put straight into the save, so the figures have to be updated before the screen
    // reads them.
    CSoliderData::Instance().UpdateSoliderInfo();
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    TapNode(scene->GetKindButtons()[Globaldef::SOLIDER_TANK]);
    const Globaldef::SoliderInfo& tank = CSoliderData::Instance().GetSoliderInfo(Globaldef::SOLIDER_TANK).front();
    // Both conditions are needed for the test to mean anything: with no ground damage, an air
    // damage of 0 would prove nothing.
    ASSERT_FALSE(tank.can_attack_fly);
    ASSERT_GT(tank.fire, 0);
    EXPECT_EQ(Value(scene, DAMAGE_A), "0");
}

// A key works only on the next closed slot. The key for slot 5 is refused while 3 slots are open,
// works once the key for slot 4 has been used, and a second key for slot 4 is kept in the bag
// because that slot is already open.
TEST_F(EquipScreen, SlotKeysOpenTheFourthThenTheFifthSlot) {
    Save().items[0] = 3;
    Save().items[1] = 4;
    Save().items[2] = 3;
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    const struct {
        int bagCell, openAfter;
        bool used;
    } steps[] = {{1, 3, false}, {0, 4, true}, {1, 5, true}, {2, 5, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.bagCell);
        // Called directly, without picker or dialog. Slot 0 is the target, and it must stay empty
        // because a key is used up instead of being placed.
        scene->Equip(step.bagCell, 0);
        EXPECT_EQ(Unit(0).slots, step.openAfter);
        EXPECT_EQ(Save().items[step.bagCell] == 0, step.used);
    }
    EXPECT_EQ(Unit(0).item[0], 0) << "a key is never equipped";
    EXPECT_FALSE(Shown(scene->GetSlotIcon(3))) << "opened and empty";
    EXPECT_FALSE(Shown(scene->GetSlotIcon(4)));
    EXPECT_EQ(Written().equip[0].slots, 5);
}

TEST_F(EquipScreen, AFullBagRefusesUnequipping) {
    // No entry is free, so the removed item would have nowhere to go and must stay in its slot.
    for (int i = 0; i < 100; ++i) Save().items[i] = 2;
    Unit(0).item[1] = 1;
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    TapSlot(1);
    ASSERT_NE(scene->GetDialog(), nullptr);
    ASSERT_EQ(scene->GetDialog()->GetButton1Name(), "unequipbtn");
    TapNode(scene->GetDialog()->GetButton1());
    EXPECT_EQ(Unit(0).item[1], 1);
    // The one free entry, so the item has to land there on the second try.
    Save().items[42] = 0;
    TapSlot(1);
    TapNode(scene->GetDialog()->GetButton1());
    EXPECT_EQ(Unit(0).item[1], 0);
    EXPECT_EQ(Save().items[42], 1);
}

TEST_F(EquipScreen, ClosingThePickerClosesItsDialog) {
    Save().items[0] = 1;
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    Pick(scene, 0, 0);
    // Kept because the test must ask this dialog whether it is still shown after the picker has
    // gone.
    CItemInfoDialog* dialog = scene->GetDialog();
    ASSERT_NE(dialog, nullptr);
    Tap(240, 5);  // below the picker
    EXPECT_EQ(scene->GetBag(), nullptr);
    EXPECT_FALSE(dialog->IsShown()) << "its equip button would act on whatever kind is chosen next";
    TapNode(scene->GetKindButtons()[1]);
    EXPECT_EQ(scene->GetChosenKind(), 1) << "the kinds respond again";
    EXPECT_EQ(Save().items[0], 1);
}

TEST_F(EquipScreen, ChoosingAnotherKindClosesASlotDialog) {
    // The dialog belongs to the slot of kind 0. Left open, its unequip button would act on the
    // kind chosen next.
    Unit(0).item[0] = 1;
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    TapSlot(0);
    ASSERT_TRUE(scene->GetDialog()->IsShown());
    TapNode(scene->GetKindButtons()[2]);
    EXPECT_FALSE(scene->GetDialog()->IsShown());
}

TEST_F(EquipScreen, PickerCellsPastTheBagAndEmptyCellsCloseIt) {
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    Pick(scene, 0, 3);
    EXPECT_EQ(scene->GetBag(), nullptr) << "an empty cell";
    TapSlot(0);
    // Three steps lead to page 3, which starts at 84, so cell 20 is index 104 in a bag of 100
    // entries.
    for (int i = 0; i < 3; ++i) TapNode(scene->GetBag()->GetNextButton());
    Save().items[4] = 1;  // what an unchecked index 104 would read past the bag
    TapCell(scene->GetBag(), 20);
    EXPECT_EQ(scene->GetBag(), nullptr);
    // No dialog was made for either pick.
    EXPECT_EQ(scene->GetDialog(), nullptr);
}

TEST_F(EquipScreen, AKindWithoutLevelsIsNotOffered) {
    // Emptied before the screen opens, because the buttons are made from the kinds that have
    // levels.
    CSoliderData::Instance().GetSoliderInfo(Globaldef::SOLIDER_TOWER).clear();
    CEquipScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetKindButtons().size(), 3u);
    TapNode(scene->GetKindButtons()[2]);
    // With one kind left out, a button's index in the list is no longer its kind: the third button
    // chooses the fourth kind.
    EXPECT_EQ(scene->GetChosenKind(), Globaldef::SOLIDER_ML);
    // The button keeps the fourth place at y 228 - 129 = 99, so the missing kind leaves a gap in
    // the column.
    EXPECT_EQ(scene->GetKindButtons()[2]->position(), eng::Point(438, 228 - 43.0f * 3));
}

}  // namespace
