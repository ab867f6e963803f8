// A headless player of the built-in battles, for balance checks. It enters a battle through the
// router with the campaign's progress in the open save and plays it with a player's touches: it
// picks land cells beside the roads, those nearest an exit first, drags soldiers there from the
// control bar, opens their pop-ups to upgrade them (choosing the first branch at level 3) and
// keeps doing so as the money allows. The full player also prepares before the battle: it learns
// skills on the skill screen with the save's jewels, buys items in the shop with the jewels left and
// equips the bag's items on the equipment screen; in the battle it drags its spells onto the
// leading enemy. The plain player does none of that; the idle player only closes the boxes.
// The caller provides the world: the built assets as the working directory, a writable
// directory, a fixed clock and the sprite sheets. The player's frames and touches go through its
// Hands, which a caller may replace (to play elsewhere, or to write the touches down).
#pragma once

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "attr/Item.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CMapLayer.h"
#include "battlemodel/CWave.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CEnemyInfoDialog.h"
#include "battlescene/CProperty.h"
#include "battlescene/CPropertyLayer.h"
#include "battlescene/CSolider.h"
#include "battlescene/CSoliderProperty.h"
#include "battlescene/CTapMessageBox.h"
#include "battlescene/CVictoryDialog.h"
#include "battlescene/MapScroll.h"
#include "core/CSpeedMgr.h"
#include "core/TouchHelper.h"
#include "engine/Director.h"
#include "engine/TouchDriver.h"
#include "rules/CItemData.h"
#include "rules/DifficultyName.h"
#include "rules/CSkillData.h"
#include "rules/CSoliderData.h"
#include "screens/CBag.h"
#include "screens/CEquipScene.h"
#include "screens/CItemInfoDialog.h"
#include "screens/CShopScene.h"
#include "screens/CSkillMenuItem.h"
#include "screens/CSkillScene.h"
#include "screens/ItemScreen.h"
#include "state/BattleMode.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CItem.h"
#include "ui/CMenuItemFrame.h"

namespace balance {

enum class Style { kIdle, kPlain, kFull };

inline const char* StyleName(Style style) {
    return style == Style::kIdle ? "idle" : style == Style::kPlain ? "plain" : "full";
}

// One battle to play: its number 1..7, difficulty 0..2, mode (classic or endless) and player.
struct Round {
    int battle = 1;
    int level = 0;
    int mode = Globaldef::BATTLEMODE_CLASSIC;
    Style style = Style::kPlain;
};

// What the player saw at the end.
struct Outcome {
    Round round;
    bool ended = false;  // the result box came within the frame budget
    bool won = false;
    int waves = 0;       // the wave counter at the end
    int totalWaves = 0;  // of a classic battle
    int lives = 0;
    int stars = 0;
};

constexpr float kDt = 1.0f / 60;  // a frame of the player's, as the host steps them

// The player's hands: frames pass and fingers touch design points. These step the director and
// touch through the engine's touch driver.
class Hands {
public:
    virtual ~Hands() = default;
    virtual void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::shared().step(kDt);
    }
    virtual void Tap(eng::Point p) { m_driver.tap(p); }
    virtual void Down(eng::Point p) { m_driver.began(0, p); }
    virtual void Move(eng::Point p) { m_driver.moved(0, p); }
    virtual void Up(eng::Point p) { m_driver.ended(0, p); }
    // What the next touches are for, in words.
    virtual void Note(const std::string&) {}

private:
    eng::TouchDriver m_driver;
};

class Player {
public:
    // The kinds in the player's turn of placing them: tower, tank, launcher, rifleman.
    static constexpr int kTurn[] = {2, 1, 3, 0};

    static constexpr int kThinkEvery = 10;  // frames between the player's looks at the screen
    static constexpr long kFrameBudget = 60L * 60 * 60;  // an hour of frames at double speed
    static constexpr int kEndlessWaveCap = 60;           // an endless battle still going then is reported as such

    // Plays with the hands given, or with its own.
    explicit Player(long seed = 1, Hands* hands = nullptr) : m_seed(seed), m_hands(hands ? hands : &m_ownHands) {}

    // Plays one round. With fresh, the open save starts over holding only the progress the round
    // needs; without, the save the previous round left goes on (jewels, bag, skills), the progress
    // filled in where it lacks.
    Outcome Play(const Round& round, bool fresh) {
        CGStorageData& save = CGStorageData::Instance();
        if (fresh) {
            save.Reset();
            CSkillData::Instance().Update();  // as opening a slot does: no skill bonus is left over
            CItemData::Instance().InitShop();
        }
        GiveProgress(round);
        srand48(m_seed);
        Show(SCENE_MAP);  // the unlock events apply
        if (round.style == Style::kFull) Prepare();
        CGData::Instance().SetBattle(round.battle);
        CGData::Instance().SetLevel(round.level);
        CGData::Instance().SetMode(round.mode);
        Show(SCENE_BATTLE);
        const Outcome out = PlayShownBattle(round);
        Show(SCENE_MAP);
        return out;
    }

    // Plays the battle on the screen up to its result box (an unfinished one is cancelled); the
    // box is left for the caller.
    Outcome PlayShownBattle(const Round& round) {
        Outcome out;
        out.round = round;
        if (Layer()) Battle(round, out);
        return out;
    }

private:
    using Cell = Globaldef::Point;

    // --- the progress a round needs ---

    static void Complete(int battle, int level) {
        BattleResult& r = CGStorageData::Instance().battleResult.At((battle - 1) * CBattleResult::kLevels + level);
        if (r.score == 0) r.score = 1;
    }
    // Every battle of the easier difficulties and the earlier battles of this one complete; for
    // endless, the battle itself too.
    static void GiveProgress(const Round& round) {
        for (int level = 0; level < round.level; ++level)
            for (int battle = 1; battle <= CBattleResult::kCampaign; ++battle) Complete(battle, level);
        for (int battle = 1; battle < round.battle; ++battle) Complete(battle, round.level);
        if (round.mode == Globaldef::BATTLEMODE_ENDLESS) Complete(round.battle, round.level);
    }

    // --- touches and scenes ---

    void Step(int n = 1) { m_hands->Frames(n); }
    void Show(int code) {
        CSceneMgr& router = CSceneMgr::Instance();
        router.OnSceneEnd(router.GetCurScene(), code, 0);
        Step();
    }
    void Tap(eng::Point p) { m_hands->Tap(p); }
    // Taps the middle of a node where it stands on the screen.
    void TapNode(const eng::Node* node) {
        if (node) Tap(node->worldPosition());
    }
    void Drag(eng::Point from, eng::Point to) {
        m_hands->Down(from);
        m_hands->Move(to);
        m_hands->Up(to);
    }
    void Note(const std::string& remark) { m_hands->Note(remark); }
    static CBattleScene* Scene() { return dynamic_cast<CBattleScene*>(CSceneMgr::Instance().GetCurScene()); }
    static BattleScene* Layer() { return Scene() ? Scene()->GetLayer() : nullptr; }
    static std::string Text(Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }
    static eng::Point Centre(Cell screenCell) { return TouchHelper::ScreenConvert(screenCell); }
    // The design point at the centre of a map cell, with the map's scroll.
    static eng::Point OnScreen(Cell cell) { return TouchHelper::MapConvert(cell); }

    // --- before the battle: skills and equipment ---

    // The full player's shopping: skills in its order of worth while the jewels last, then items
    // for the slots the bag cannot fill, then the bag's items into the slots.
    void Prepare() {
        LearnSkills();
        BuyItems();
        EquipItems();
    }
    void LearnSkills() {
        static const int kOrder[] = {0, 1, 6, 7, 8, 4, 5, 2, 3};  // estates, life, the spells, energy, ...
        auto* screen = ShowAs<CSkillScene>(SCENE_SKILL);
        if (!screen) return;
        for (bool learned = true; learned;) {
            learned = false;
            for (int type : kOrder) {
                CSkillMenuItem* item = screen->GetSkillItem(type);
                if (!item) continue;
                Tap(item->position());
                if (!screen->GetUpgradeButton()->isVisible()) continue;
                const int before = CGStorageData::Instance().gameData.skill[static_cast<size_t>(type)];
                Tap(screen->GetUpgradeButton()->position());
                learned = learned || CGStorageData::Instance().gameData.skill[static_cast<size_t>(type)] != before;
            }
        }
        Show(SCENE_MAP);
    }
    // An item to equip (slot keys are not); with a kind, one whose equipment type names the kind.
    static bool Equippable(const Item* item) { return item && item->unlock_slot == 0; }
    static bool Suits(const Item* item, int kind) { return Equippable(item) && item->equip_type == kind; }
    // The saved-bag cell of the dearest item suiting the kind (any kind when kind is -1), or -1.
    static int BestBagCell(int kind) {
        int best = -1, price = -1;
        for (int cell = 0; cell < CItems::kCells; ++cell) {
            const Item* item = BagItem(cell);
            if ((kind < 0 ? Equippable(item) : Suits(item, kind)) && item->buy_jewel > price) {
                best = cell;
                price = item->buy_jewel;
            }
        }
        return best;
    }
    // The saved-bag cell of a slot key that opens the kind's next slot, or -1.
    static int KeyBagCell(int kind) {
        const int open = CGStorageData::Instance().equip[static_cast<size_t>(kind)].GetOpenSlots();
        for (int cell = 0; cell < CItems::kCells; ++cell) {
            const Item* item = BagItem(cell);
            if (item && item->unlock_slot == open + 1) return cell;
        }
        return -1;
    }
    static bool Enabled(int kind) { return CGStorageData::Instance().gameData.solider[static_cast<size_t>(kind)] != 0; }
    // The empty open slots of the enabled kinds that the bag's items would leave empty.
    static int UnfilledSlots() {
        const CGStorageData& save = CGStorageData::Instance();
        int free = 0;
        for (int kind : kTurn) {
            const CEquipUnit& unit = save.equip[static_cast<size_t>(kind)];
            for (int s = 0; s < unit.GetOpenSlots() && Enabled(kind); ++s) free += unit.item[static_cast<size_t>(s)] == 0;
        }
        for (int cell = 0; cell < CItems::kCells; ++cell) free -= Equippable(BagItem(cell));
        return free;
    }
    // With the jewels the skills left: the dearest catalogue item that can be paid, bought through
    // its dialog, while the bag cannot fill every slot.
    void BuyItems() {
        auto* shop = ShowAs<CShopScene>(SCENE_SHOP);
        if (!shop || !shop->GetBag()) return;
        while (UnfilledSlots() > 0) {
            const int index = DearestForSale();
            if (index < 0) break;
            const int before = CGStorageData::Instance().statistics.itemsBought;
            TapBagCell(*shop->GetBag(), index);
            const CItemInfoDialog* dialog = shop->GetDialog();
            if (dialog && dialog->IsShown() && dialog->GetButton1Name() == "buy") TapNode(dialog->GetButton1());
            if (CGStorageData::Instance().statistics.itemsBought == before) break;
        }
    }
    // The catalogue index of the dearest item to equip that the money pays, or -1.
    static int DearestForSale() {
        const CGStorageData& save = CGStorageData::Instance();
        int best = -1, price = -1;
        const std::vector<uint16_t> catalogue = save.shopItems.ToItems();
        for (size_t i = 0; i < catalogue.size(); ++i) {
            const Item* item = CItemData::Instance().GetItem(catalogue[i]);
            if (!Equippable(item) || item->buy_jewel > save.money.jewel || item->buy_gold > save.money.gold) continue;
            if (item->buy_jewel > price) {
                best = static_cast<int>(i);
                price = item->buy_jewel;
            }
        }
        return best;
    }
    // Turns the bag's pages to the list index and taps its cell.
    void TapBagCell(CBag& bag, int index) {
        const int page = index / CBag::kPageCells;
        for (int turns = 0; turns < CShopItems::kSlots / CBag::kPageCells && page != bag.GetPage(); ++turns)
            TapNode(page > bag.GetPage() ? bag.GetNextButton() : bag.GetPreButton());
        Tap(bag.convertToWorldSpace(CBag::CellCentre(index % CBag::kPageCells)));
    }
    // From the shop to the equipment screen; kind by kind in the turn of placing them, the slot keys
    // open slots and the empty open slots take the dearest bag items meant for the kind; then, in a
    // second round, the dearest of any kind.
    void EquipItems() {
        Tap(kEquipButtonPoint);
        Step();
        auto* screen = dynamic_cast<CEquipScene*>(CSceneMgr::Instance().GetCurScene());
        if (!screen) return;
        for (bool anyKind : {false, true})
            for (int kind : kTurn) {
                CMenuItemFrame* button = KindButtonOf(*screen, kind);
                if (!button) continue;
                TapNode(button);
                FillSlots(*screen, kind, anyKind);
            }
        Show(SCENE_MAP);
    }
    static CMenuItemFrame* KindButtonOf(const CEquipScene& screen, int kind) {
        int index = 0;
        for (int k = 0; k < kind; ++k) index += Enabled(k);
        return Enabled(kind) && index < static_cast<int>(screen.GetKindButtons().size())
                   ? screen.GetKindButtons()[static_cast<size_t>(index)]
                   : nullptr;
    }
    // Each empty open slot of the chosen kind: its picker, the chosen bag cell, "equipbtn".
    void FillSlots(CEquipScene& screen, int kind, bool anyKind) {
        if (screen.GetChosenKind() != kind) return;
        const CEquipUnit& unit = CGStorageData::Instance().equip[static_cast<size_t>(kind)];
        for (int s = 0; s < unit.GetOpenSlots(); ++s) {
            if (unit.item[static_cast<size_t>(s)] != 0) continue;
            const int key = KeyBagCell(kind);
            const int cell = key >= 0 ? key : BestBagCell(anyKind ? -1 : kind);
            if (cell < 0) return;
            TapNode(screen.GetSlotIcon(s));
            if (!screen.GetBag()) return;
            TapBagCell(*screen.GetBag(), cell);
            if (!screen.GetDialog() || !screen.GetDialog()->IsShown()) return;
            TapNode(screen.GetDialog()->GetButton1());
            if (key >= 0) --s;  // the slot is still empty: one more is open now
        }
    }
    template <class T>
    T* ShowAs(int code) {
        Show(code);
        return dynamic_cast<T*>(CSceneMgr::Instance().GetCurScene());
    }

    // --- the battle ---

    void Battle(const Round& round, Outcome& out) {
        BattleScene* layer = Layer();
        Survey(*layer);
        for (long frame = 0; frame < kFrameBudget; ++frame) {
            Step();
            layer = Layer();
            if (!layer || layer->IsEnded()) break;
            if (round.mode == Globaldef::BATTLEMODE_ENDLESS && CGData::Instance().GetWave() > kEndlessWaveCap) break;
            if (frame % kThinkEvery) continue;
            if (CloseBoxes(*layer)) continue;
            if (CSpeedMgr::Instance().GetAcc() < 2) {
                Note("double speed");
                Tap(Centre(layer->GetCtrlBar().GetItem(kSpeedButton)->GetMapPos()));
            }
            if (round.style == Style::kFull) CastSpells(*layer);
            if (round.style != Style::kIdle) Spend(*layer);
        }
        out.waves = CGData::Instance().GetWave();
        out.totalWaves = CGData::Instance().GetTotalWave();
        out.lives = CGData::Instance().GetLife();
        for (int i = 0; i < 3 * 60 && Scene() && !Scene()->GetResultBox(); ++i) Step();
        CBattleScene* scene = Scene();
        if (scene && scene->GetResultBox()) {
            out.ended = true;
            out.stars = scene->GetResultBox()->GetStars();
            out.won = out.lives > 0;
        } else if (Layer()) {
            Layer()->OnExitDialogClick(nullptr, 1);  // left unfinished: cancelled
            Step(2);
        }
    }
    // A tap closes the help box or the wave preview; true while one was up, as they take every touch.
    bool CloseBoxes(BattleScene& layer) {
        const auto* help = layer.GetHelpBox();
        const auto* preview = layer.GetWavePreview();
        if (!(help && help->IsShown()) && !(preview && preview->IsShown())) return false;
        if ((help && help->IsReady()) || (preview && preview->IsReady())) {
            Note(help && help->IsShown() ? "the help box" : "the wave preview");
            Tap({240, 160});
        }
        return true;
    }

    // The road cells' distances to the nearest exit, and the land cells beside them, nearest first.
    void Survey(BattleScene& layer) {
        const CMapLayer& map = *layer.GetMapLayer();
        m_size = map.GetMapSize();
        m_distance.assign(static_cast<size_t>(m_size.x * m_size.y), -1);
        std::deque<Cell> open;
        for (const Entry& e : CGData::Instance().GetEntries()) {
            const Cell exit{e.toX, e.toY};
            if (e.fly) continue;  // flying enemies cross the map, not the roads
            if (Index(exit) < 0 || m_distance[Index(exit)] >= 0) continue;
            m_distance[Index(exit)] = 0;
            open.push_back(exit);
        }
        static const Cell kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        while (!open.empty()) {
            const Cell c = open.front();
            open.pop_front();
            for (const Cell& d : kSteps) {
                const Cell n{c.x + d.x, c.y + d.y};
                if (Index(n) < 0 || m_distance[Index(n)] >= 0 || map.GetGrid().GetValue(n.x, n.y) != 0) continue;
                m_distance[Index(n)] = m_distance[Index(c)] + 1;
                open.push_back(n);
            }
        }
        m_cells.clear();
        for (int y = 0; y < m_size.y; ++y)
            for (int x = 0; x < m_size.x; ++x) {
                if (map.GetGrid().GetValue(x, y) <= 0) continue;
                const int d = RoadDistance({x, y});
                if (d >= 0) m_cells.push_back({{x, y}, Worth({x, y}, d)});
            }
        std::stable_sort(m_cells.begin(), m_cells.end(), [](const Spot& a, const Spot& b) { return a.worth > b.worth; });
        m_next = 0;
        m_placed = 0;
    }
    // A cell's worth: the road cells within a soldier's reach, then nearness to the exit.
    int Worth(Cell c, int exitDistance) const {
        int road = 0;
        for (int dy = -kReach; dy <= kReach; ++dy)
            for (int dx = -kReach; dx <= kReach; ++dx) {
                const int i = Index({c.x + dx, c.y + dy});
                road += i >= 0 && m_distance[i] >= 0 && dx * dx + dy * dy <= kReach * kReach + 1;
            }
        return road * kRoadWorth - exitDistance;
    }
    static constexpr int kReach = 2;       // cells: about the first levels' range
    static constexpr int kRoadWorth = 4;   // a road cell in reach outweighs four cells nearer the exit
    int Index(Cell c) const {
        return c.x < 0 || c.y < 0 || c.x >= m_size.x || c.y >= m_size.y ? -1 : c.x + c.y * m_size.x;
    }
    // The distance of the nearest road cell among the eight around a cell (or the cell itself); -1
    // when none is a road.
    int RoadDistance(Cell c) const {
        int best = -1;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int i = Index({c.x + dx, c.y + dy});
                if (i >= 0 && m_distance[i] >= 0 && (best < 0 || m_distance[i] < best)) best = m_distance[i];
            }
        return best;
    }

    // Scrolls the map by dragging it until the cell is as near the screen's middle as the bounds allow.
    void ScrollTo(BattleScene& layer, Cell cell) {
        const eng::Point middle{240, 160};
        const eng::Point wanted = ClampMapOffset(middle - TouchHelper::ScreenConvert(cell), m_size);
        for (int i = 0; i < 8; ++i) {
            const eng::Point left = wanted - TouchHelper::GetOffset();
            if (std::fabs(left.x) < 1 && std::fabs(left.y) < 1) return;
            const eng::Point step{std::max(-100.0f, std::min(100.0f, left.x)),
                                  std::max(-100.0f, std::min(100.0f, left.y))};
            if (i == 0) Note("the map scrolled towards " + Text(cell));
            const eng::Point from = FreeMapPoint(layer, middle - step * 0.5f);
            Drag(from, from + step);
        }
    }
    // A point near p whose map cell holds no soldier, so that a short drag opens no pop-up.
    static eng::Point FreeMapPoint(BattleScene& layer, eng::Point p) {
        for (int k = 0; k < 9; ++k) {
            const eng::Point q{p.x + 40.0f * static_cast<float>(k % 3 - 1), p.y + 40.0f * static_cast<float>(k / 3 - 1)};
            if (!layer.GetSolider(TouchHelper::MapConvert(q))) return q;
        }
        return p;
    }

    // --- money: more soldiers and upgrades ---

    void Spend(BattleScene& layer) {
        for (int actions = 0; actions < 4 && !layer.IsEnded(); ++actions) {
            const int money = CGData::Instance().GetMoney();
            const bool wantsNew = m_placed < kFirstSoldiers || TotalLevels(layer) >= kLevelsPerSoldier * m_placed;
            if (wantsNew && m_next < m_cells.size()) {
                const int kind = NextKind();
                if (kind < 0 || Price(kind, 1) > money || !Deploy(layer, kind)) return;
                continue;
            }
            CSolider* s = Weakest(layer);
            if (!s || NextPrice(*s) > money || !Upgrade(layer, *s)) return;
        }
    }
    static constexpr int kFirstSoldiers = 3;
    static constexpr int kLevelsPerSoldier = 2;  // a new soldier once the average level reaches it
    static constexpr int kSpeedButton = 2;       // exit, run, speed, then the kinds
    static constexpr int kFirstKindButton = 3;

    static int TotalLevels(BattleScene& layer) {
        int total = 0;
        for (const auto& s : layer.GetSoliders())
            if (!s->HasSell()) total += s->GetLevel();
        return total;
    }
    static int Price(int kind, int level) {
        const auto& levels = CSoliderData::Instance().GetSoliderInfo(kind);
        return level <= static_cast<int>(levels.size()) ? levels[static_cast<size_t>(level - 1)].price : 1 << 30;
    }
    static int NextLevel(const CSolider& s) { return s.GetLevel() == 3 ? 4 : s.GetLevel() + 1; }
    static bool IsFinal(const CSolider& s) { return s.GetLevel() == 6 || s.GetLevel() == 9; }
    static int NextPrice(const CSolider& s) { return s.GetLevels()[static_cast<size_t>(NextLevel(s) - 1)].price; }

    // The kinds on the control bar in their turn.
    int NextKind() {
        for (int i = 0; i < 4; ++i) {
            const int kind = kTurn[(m_placed + i) % 4];
            if (KindButton(kind)) return kind;
        }
        return -1;
    }
    // The drag button of a kind: the enabled kinds follow the three state buttons in kind order.
    CItem* KindButton(int kind) const {
        const CGameData& unlocks = CGStorageData::Instance().gameData;
        int index = kFirstKindButton;
        for (int k = 0; k < kind; ++k) index += unlocks.solider[static_cast<size_t>(k)] != 0;
        if (!unlocks.solider[static_cast<size_t>(kind)]) return nullptr;
        BattleScene* layer = Layer();
        return layer ? layer->GetCtrlBar().GetItem(index) : nullptr;
    }
    // The lowest-level soldier that can still rise, nearest the exit first.
    CSolider* Weakest(BattleScene& layer) const {
        CSolider* best = nullptr;
        for (const auto& s : layer.GetSoliders())
            if (!s->HasSell() && !IsFinal(*s) && (!best || s->GetLevel() < best->GetLevel())) best = s.get();
        return best;
    }

    // Drags the kind onto the next free cell beside the road; false when the drop placed nothing.
    bool Deploy(BattleScene& layer, int kind) {
        while (m_next < m_cells.size()) {
            const Cell cell = m_cells[m_next++].cell;
            if (layer.GetSolider(cell)) continue;
            CItem* button = KindButton(kind);
            if (!button || button->GetIndex() != 0) return false;
            ScrollTo(layer, cell);
            Note(CSoliderData::Instance().GetSoliderInfo(kind).front().name + " on " + Text(cell));
            const eng::Point at = OnScreen(cell);
            Drag(Centre(button->GetMapPos()), {at.x, at.y - 40});  // the soldier lands a row above the finger
            if (!layer.GetSolider(cell)) continue;
            ++m_placed;
            return true;
        }
        return false;
    }
    // The soldier's pop-up, its level-up item, the branch at level 3, "upgrade", "close".
    bool Upgrade(BattleScene& layer, CSolider& s) {
        const Cell cell = s.GetMapPos();
        const int before = s.GetLevel();
        ScrollTo(layer, cell);
        Note("the " + s.GetLevels()[static_cast<size_t>(before - 1)].name + " on " + Text(cell) + " to level " +
             std::to_string(NextLevel(s)) + (before == 3 ? ", its first branch" : ""));
        Tap(OnScreen(cell));
        CProperty* popup = s.GetProperty();
        if (!popup || popup->GetLayer()->GetItems().size() < 2) return false;
        const Cell offset = popup->GetLayer()->GetItems()[1].item->GetMapPos();  // its y counts rows down
        Tap(OnScreen({cell.x + offset.x, cell.y - offset.y}));
        CSolider::UpgradeDialog* dialog = s.GetUpgradeDialog();
        if (!dialog) return false;
        if (before == 3 && dialog->GetChoiceButton(0)) TapOnPanel(*dialog, dialog->GetChoiceButton(0));
        if (dialog->GetUpgradeButton()->isVisible()) TapOnPanel(*dialog, dialog->GetUpgradeButton());
        if (dialog->IsShown()) TapOnPanel(*dialog, dialog->GetCloseButton());
        Step();  // the soldier's tick deletes the closed dialog
        return s.GetLevel() != before;
    }
    void TapOnPanel(const CSolider::UpgradeDialog& dialog, const CMenuItemFrame* button) {
        const eng::Rect panel = dialog.GetPanel()->textureRect();
        const eng::Rect r = button->GetRect();
        Tap({r.origin.x + r.size.width / 2 + 240 - panel.size.width / 2,
             r.origin.y + r.size.height / 2 + 160 - panel.size.height / 2});
    }

    // --- spells ---

    // Every lit spell button is dragged onto the cell of the enemy nearest its exit.
    void CastSpells(BattleScene& layer) {
        for (const auto& button : layer.GetSkillBar().GetItems()) {
            if (!button || button->GetIndex() != 0 || !layer.GetWave()) continue;
            Cell target{-1, -1};
            if (!LeadingEnemy(layer, target)) return;
            ScrollTo(layer, target);
            Note("a spell onto " + Text(target));
            const eng::Point at = OnScreen(target);
            Drag(Centre(button->GetMapPos()), {at.x, at.y - 40});
        }
    }
    bool LeadingEnemy(BattleScene& layer, Cell& target) const {
        CWave::EnemyList enemies;
        layer.GetWave()->GetEnemies(enemies);
        int best = -1;
        for (const auto& e : enemies) {
            if (!e || e->GetHp() <= 0 || !e->IsInMap()) continue;
            const Cell c = e->GetMapPos();
            const int i = Index(c);
            const int d = i >= 0 && m_distance[i] >= 0 ? m_distance[i] : RoadDistance(c);
            if (d < 0 || (best >= 0 && d >= best)) continue;
            best = d;
            target = c;
        }
        return best >= 0;
    }

    struct Spot {
        Cell cell;
        int worth;
    };
    long m_seed;
    Hands m_ownHands;
    Hands* m_hands;
    Cell m_size{0, 0};
    std::vector<int> m_distance;
    std::vector<Spot> m_cells;
    size_t m_next = 0;
    int m_placed = 0;
};

// The designer's table: the campaign at Normal by the plain player and on at Nightmare by the full
// player, each battle on the save the one before left; then, each on a fresh save with the progress
// it needs, the idle player at Normal, the plain player at Nightmare and Hell and in endless mode.
inline std::vector<Round> DesignerRounds() {
    std::vector<Round> rounds;
    const struct {
        int level, mode;
        Style style;
    } rows[] = {{0, Globaldef::BATTLEMODE_CLASSIC, Style::kPlain},  {1, Globaldef::BATTLEMODE_CLASSIC, Style::kFull},
                {0, Globaldef::BATTLEMODE_CLASSIC, Style::kIdle},   {1, Globaldef::BATTLEMODE_CLASSIC, Style::kPlain},
                {2, Globaldef::BATTLEMODE_CLASSIC, Style::kPlain},  {0, Globaldef::BATTLEMODE_ENDLESS, Style::kPlain}};
    for (const auto& row : rows)
        for (int battle = 1; battle <= CBattleResult::kCampaign; ++battle) rounds.push_back({battle, row.level, row.mode, row.style});
    return rounds;
}
// Whether a round goes on with the save of the round before: the campaign's two first rows.
inline bool Carried(const Round& round) {
    return round.mode == Globaldef::BATTLEMODE_CLASSIC &&
           ((round.level == 0 && round.style == Style::kPlain) || (round.level == 1 && round.style == Style::kFull));
}
inline std::vector<Outcome> PlayRounds(const std::vector<Round>& rounds, long seed) {
    Player player(seed);
    std::vector<Outcome> outcomes;
    bool first = true;
    for (const Round& round : rounds) {
        outcomes.push_back(player.Play(round, first || !Carried(round)));
        first = false;
    }
    return outcomes;
}
// One line of the table; the header with a null outcome.
inline std::string TableLine(const Outcome* o) {
    char line[128];
    if (!o) {
        std::snprintf(line, sizeof line, "%-7s %-10s %-8s %-7s %-6s %-6s %s", "battle", "difficulty", "mode", "player",
                      "waves", "lives", "stars");
        return line;
    }
    const Round& r = o->round;
    const bool endless = r.mode == Globaldef::BATTLEMODE_ENDLESS;
    std::string waves = std::to_string(o->waves);
    if (!endless) waves += "/" + std::to_string(o->totalWaves);
    std::snprintf(line, sizeof line, "%-7d %-10s %-8s %-7s %-6s %-6d %d%s", r.battle, Globaldef::DifficultyName(r.level),
                  endless ? "endless" : "classic", StyleName(r.style), waves.c_str(), o->lives, o->stars,
                  o->ended ? (o->won ? "  won" : "  lost") : "  unfinished");
    return line;
}

}  // namespace balance
