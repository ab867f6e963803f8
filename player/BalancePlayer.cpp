#include "player/BalancePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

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
#include "battlescene/SoliderLevels.h"
#include "core/CSpeedMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/Director.h"
#include "rules/CItemData.h"
#include "rules/CSkillData.h"
#include "rules/CSoliderData.h"
#include "rules/DifficultyName.h"
#include "rules/EnabledKinds.h"
#include "rules/SoliderType.h"
#include "screens/CBag.h"
#include "screens/CEquipScene.h"
#include "screens/CItemInfoDialog.h"
#include "screens/CShopScene.h"
#include "screens/CSkillMenuItem.h"
#include "screens/CSkillScene.h"
#include "screens/ItemScreen.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CItem.h"
#include "ui/CMenuItemFrame.h"

namespace balance {

namespace {

using Cell = Globaldef::Point;

// The kinds in the player's turn of placing them.
constexpr int kTurn[] = {Globaldef::SOLIDER_TOWER, Globaldef::SOLIDER_TANK, Globaldef::SOLIDER_ML,
                         Globaldef::SOLIDER_GUN};
constexpr int kKinds = static_cast<int>(sizeof kTurn / sizeof kTurn[0]);
// The skills in the full player's order of worth: estates, life, the spells, energy, ...
constexpr int kSkillOrder[] = {0, 1, 6, 7, 8, 4, 5, 2, 3};

constexpr int kReach = 2;       // cells: about the first levels' range
constexpr int kRoadWorth = 4;   // a road cell in reach outweighs four cells nearer the exit
constexpr int kFirstSoldiers = 3;
constexpr int kLateWave = 2;  // the wave the late player starts at
constexpr int kLevelsPerSoldier = 2;  // a new soldier once the average level reaches it
constexpr int kActionsPerLook = 4;
constexpr int kMostScrollDrags = 8;
constexpr float kScrollStep = 100;     // design points a scroll drag moves at most
constexpr float kFreePointStep = 40;   // design points between the points tried for a scroll drag
constexpr int kResultFrames = 3 * 60;  // the result box comes within them
constexpr int kFirstBranch = 0;

const eng::Point kMiddle{kDesignCentreX, kDesignCentreY};

CBattleScene* Scene() { return dynamic_cast<CBattleScene*>(CSceneMgr::Instance().GetCurScene()); }
BattleScene* Layer() { return Scene() ? Scene()->GetLayer() : nullptr; }
std::string Text(Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// --- the progress a round needs ---

void Complete(int battle, int level) {
    BattleResult& r = CGStorageData::Instance().battleResult.At((battle - 1) * CBattleResult::kLevels + level);
    if (r.score == 0) r.score = 1;
}
// Every battle of the easier difficulties and the earlier battles of this one complete; for
// endless, the battle itself too.
void GiveProgress(const Round& round) {
    for (int level = 0; level < round.level; ++level)
        for (int battle = 1; battle <= CBattleResult::kCampaign; ++battle) Complete(battle, level);
    for (int battle = 1; battle < round.battle; ++battle) Complete(battle, round.level);
    if (round.mode == Globaldef::BATTLEMODE_ENDLESS) Complete(round.battle, round.level);
}

// --- items ---

// An item to equip (slot keys are not); with a kind, one whose equipment type names the kind.
bool Equippable(const Item* item) { return item && item->unlock_slot == 0; }
bool Suits(const Item* item, int kind) { return Equippable(item) && item->equip_type == kind; }
// The saved-bag cell of the dearest item suiting the kind (any kind when kind is -1), or -1.
int BestBagCell(int kind) {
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
int KeyBagCell(int kind) {
    const int open = CGStorageData::Instance().equip[static_cast<size_t>(kind)].GetOpenSlots();
    for (int cell = 0; cell < CItems::kCells; ++cell) {
        const Item* item = BagItem(cell);
        if (item && item->unlock_slot == open + 1) return cell;
    }
    return -1;
}
bool Enabled(int kind) { return EnabledKinds::IndexOf(kind) >= 0; }
// The empty open slots of the enabled kinds that the bag's items would leave empty.
int UnfilledSlots() {
    const CGStorageData& save = CGStorageData::Instance();
    int free = 0;
    for (int kind : kTurn) {
        const CEquipUnit& unit = save.equip[static_cast<size_t>(kind)];
        for (int s = 0; s < unit.GetOpenSlots() && Enabled(kind); ++s) free += unit.item[static_cast<size_t>(s)] == 0;
    }
    for (int cell = 0; cell < CItems::kCells; ++cell) free -= Equippable(BagItem(cell));
    return free;
}
// The catalogue index of the dearest item to equip that the money pays, or -1.
int DearestForSale() {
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
// The equipment screen's button of a kind, or null.
CMenuItemFrame* KindButtonOf(const CEquipScene& screen, int kind) {
    const int index = EnabledKinds::IndexOf(kind);
    return index >= 0 && index < static_cast<int>(screen.GetKindButtons().size())
               ? screen.GetKindButtons()[static_cast<size_t>(index)]
               : nullptr;
}

// --- soldiers ---

int Price(int kind, int level) {
    const auto& levels = CSoliderData::Instance().GetSoliderInfo(kind);
    return level <= static_cast<int>(levels.size()) ? levels[static_cast<size_t>(level - 1)].price : 1 << 30;
}
// The player always takes the first branch.
int NextLevel(const CSolider& s) { return SoliderLevels::NextLevel(s.GetLevel(), kFirstBranch); }
bool IsFinal(const CSolider& s) { return !SoliderLevels::HasNext(s.GetLevel()); }
int NextPrice(const CSolider& s) { return s.GetLevels()[static_cast<size_t>(NextLevel(s) - 1)].price; }
int TotalLevels(BattleScene& layer) {
    int total = 0;
    for (const auto& s : layer.GetSoliders())
        if (!s->HasSell()) total += s->GetLevel();
    return total;
}
// The enabled kind whose first level is cheapest (the first in kind order among equals), or -1.
int CheapestKind() {
    int best = -1;
    for (int kind : EnabledKinds::List())
        if (best < 0 || Price(kind, 1) < Price(best, 1)) best = kind;
    return best;
}
// The lowest-level soldier that can still rise, nearest the exit first.
CSolider* Weakest(BattleScene& layer) {
    CSolider* best = nullptr;
    for (const auto& s : layer.GetSoliders())
        if (!s->HasSell() && !IsFinal(*s) && (!best || s->GetLevel() < best->GetLevel())) best = s.get();
    return best;
}
// The control bar's drag button of a kind, or null.
CItem* KindButton(int kind) {
    const int index = EnabledKinds::IndexOf(kind);
    BattleScene* layer = Layer();
    return index >= 0 && layer ? layer->GetCtrlBar().GetItem(BattleScene::kFirstKindButton + index) : nullptr;
}

// A point near p whose map cell holds no soldier, so that a short drag opens no pop-up.
eng::Point FreeMapPoint(BattleScene& layer, eng::Point p) {
    for (int k = 0; k < 9; ++k) {
        const eng::Point q{p.x + kFreePointStep * static_cast<float>(k % 3 - 1),
                           p.y + kFreePointStep * static_cast<float>(k / 3 - 1)};
        if (!layer.GetSolider(TouchHelper::MapConvert(q))) return q;
    }
    return p;
}

// Taps a button of the upgrade dialog where the dialog shows it.
void TapOnPanel(player::Finger& finger, const CSolider::UpgradeDialog& dialog, const CMenuItemFrame* button) {
    const eng::Rect r = button->GetRect();
    finger.Tap(dialog.ScreenPoint({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}));
}

}  // namespace

const char* StyleName(Style style) {
    switch (style) {
        case Style::kIdle: return "idle";
        case Style::kPlain: return "plain";
        case Style::kFull: return "full";
        case Style::kSwarm: return "swarm";
        case Style::kFew: return "few";
        case Style::kLate: return "late";
    }
    return "?";
}

void Hands::Frames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::shared().step(kDt);
}

Outcome Player::Play(const Round& round, bool fresh) {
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

Outcome Player::PlayShownBattle(const Round& round) {
    Outcome out;
    out.round = round;
    if (Layer()) Battle(round, out);
    return out;
}

// --- touches and scenes ---

void Player::Show(int code) {
    CSceneMgr& router = CSceneMgr::Instance();
    router.OnSceneEnd(router.GetCurScene(), code, 0);
    Step();
}

template <class T>
T* Player::ShowAs(int code) {
    Show(code);
    return dynamic_cast<T*>(CSceneMgr::Instance().GetCurScene());
}

// --- before the battle: skills and equipment ---

// The full player's shopping: skills in its order of worth while the jewels last, then items for
// the slots the bag cannot fill, then the bag's items into the slots.
void Player::Prepare() {
    LearnSkills();
    BuyItems();
    EquipItems();
}

void Player::LearnSkills() {
    auto* screen = ShowAs<CSkillScene>(SCENE_SKILL);
    if (!screen) return;
    for (bool learned = true; learned;) {
        learned = false;
        for (int type : kSkillOrder) {
            CSkillMenuItem* item = screen->GetSkillItem(type);
            if (!item) continue;
            Finger().Tap(item->position());
            if (!screen->GetUpgradeButton()->isVisible()) continue;
            const int before = CGStorageData::Instance().gameData.skill[static_cast<size_t>(type)];
            Finger().Tap(screen->GetUpgradeButton()->position());
            learned = learned || CGStorageData::Instance().gameData.skill[static_cast<size_t>(type)] != before;
        }
    }
    Show(SCENE_MAP);
}

// With the jewels the skills left: the dearest catalogue item that can be paid, bought through its
// dialog, while the bag cannot fill every slot.
void Player::BuyItems() {
    auto* shop = ShowAs<CShopScene>(SCENE_SHOP);
    if (!shop || !shop->GetBag()) return;
    while (UnfilledSlots() > 0) {
        const int index = DearestForSale();
        if (index < 0) break;
        const int before = CGStorageData::Instance().statistics.itemsBought;
        TapBagCell(*shop->GetBag(), index);
        const CItemInfoDialog* dialog = shop->GetDialog();
        if (dialog && dialog->IsShown() && dialog->GetButton1Name() == "buy") Finger().TapNode(dialog->GetButton1());
        if (CGStorageData::Instance().statistics.itemsBought == before) break;
    }
}

// Turns the bag's pages to the list index and taps its cell.
void Player::TapBagCell(CBag& bag, int index) {
    const int page = index / CBag::kPageCells;
    for (int turns = 0; turns < CShopItems::kSlots / CBag::kPageCells && page != bag.GetPage(); ++turns)
        Finger().TapNode(page > bag.GetPage() ? bag.GetNextButton() : bag.GetPreButton());
    Finger().Tap(bag.convertToWorldSpace(CBag::CellCentre(index % CBag::kPageCells)));
}

// From the shop to the equipment screen; kind by kind in the turn of placing them, the slot keys
// open slots and the empty open slots take the dearest bag items meant for the kind; then, in a
// second round, the dearest of any kind.
void Player::EquipItems() {
    Finger().Tap(kEquipButtonPoint);
    Step();
    auto* screen = dynamic_cast<CEquipScene*>(CSceneMgr::Instance().GetCurScene());
    if (!screen) return;
    for (bool anyKind : {false, true})
        for (int kind : kTurn) {
            CMenuItemFrame* button = KindButtonOf(*screen, kind);
            if (!button) continue;
            Finger().TapNode(button);
            FillSlots(*screen, kind, anyKind);
        }
    Show(SCENE_MAP);
}

// Each empty open slot of the chosen kind: its picker, the chosen bag cell, "equipbtn".
void Player::FillSlots(CEquipScene& screen, int kind, bool anyKind) {
    if (screen.GetChosenKind() != kind) return;
    const CEquipUnit& unit = CGStorageData::Instance().equip[static_cast<size_t>(kind)];
    for (int s = 0; s < unit.GetOpenSlots(); ++s) {
        if (unit.item[static_cast<size_t>(s)] != 0) continue;
        const int key = KeyBagCell(kind);
        const int cell = key >= 0 ? key : BestBagCell(anyKind ? -1 : kind);
        if (cell < 0) return;
        Finger().TapNode(screen.GetSlotIcon(s));
        if (!screen.GetBag()) return;
        TapBagCell(*screen.GetBag(), cell);
        if (!screen.GetDialog() || !screen.GetDialog()->IsShown()) return;
        Finger().TapNode(screen.GetDialog()->GetButton1());
        if (key >= 0) --s;  // the slot is still empty: one more is open now
    }
}

// --- the battle ---

void Player::Battle(const Round& round, Outcome& out) {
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
            Finger().Tap(TouchHelper::ScreenConvert(layer->GetCtrlBar().GetItem(BattleScene::kSpeedButton)->GetMapPos()));
        }
        if (round.style == Style::kFull) CastSpells(*layer);
        const bool waits = round.style == Style::kLate && CGData::Instance().GetWave() < kLateWave;
        if (round.style != Style::kIdle && !waits) Spend(*layer, round.style);
    }
    out.waves = CGData::Instance().GetWave();
    out.totalWaves = CGData::Instance().GetTotalWave();
    out.lives = CGData::Instance().GetLife();
    for (int i = 0; i < kResultFrames && Scene() && !Scene()->GetResultBox(); ++i) Step();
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
bool Player::CloseBoxes(BattleScene& layer) {
    const auto* help = layer.GetHelpBox();
    const auto* preview = layer.GetWavePreview();
    if (!(help && help->IsShown()) && !(preview && preview->IsShown())) return false;
    if ((help && help->IsReady()) || (preview && preview->IsReady())) {
        Note(help && help->IsShown() ? "the help box" : "the wave preview");
        Finger().Tap(kMiddle);
    }
    return true;
}

// The road cells' distances to the nearest exit, and the land cells beside them, nearest first.
void Player::Survey(BattleScene& layer) {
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
int Player::Worth(Cell c, int exitDistance) const {
    int road = 0;
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const int i = Index({c.x + dx, c.y + dy});
            road += i >= 0 && m_distance[i] >= 0 && dx * dx + dy * dy <= kReach * kReach + 1;
        }
    return road * kRoadWorth - exitDistance;
}

int Player::Index(Cell c) const {
    return c.x < 0 || c.y < 0 || c.x >= m_size.x || c.y >= m_size.y ? -1 : c.x + c.y * m_size.x;
}

// The distance of the nearest road cell among the eight around a cell (or the cell itself); -1 when
// none is a road.
int Player::RoadDistance(Cell c) const {
    int best = -1;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int i = Index({c.x + dx, c.y + dy});
            if (i >= 0 && m_distance[i] >= 0 && (best < 0 || m_distance[i] < best)) best = m_distance[i];
        }
    return best;
}

// Scrolls the map by dragging it until the cell is as near the screen's middle as the bounds allow.
void Player::ScrollTo(BattleScene& layer, Cell cell) {
    const eng::Point wanted = ClampMapOffset(kMiddle - TouchHelper::ScreenConvert(cell), m_size);
    for (int i = 0; i < kMostScrollDrags; ++i) {
        const eng::Point left = wanted - TouchHelper::GetOffset();
        if (std::fabs(left.x) < 1 && std::fabs(left.y) < 1) return;
        const eng::Point step{std::max(-kScrollStep, std::min(kScrollStep, left.x)),
                              std::max(-kScrollStep, std::min(kScrollStep, left.y))};
        if (i == 0) Note("the map scrolled towards " + Text(cell));
        const eng::Point from = FreeMapPoint(layer, kMiddle - step * 0.5f);
        Finger().Drag(from, from + step);
    }
}

// --- money: more soldiers and upgrades ---

void Player::Spend(BattleScene& layer, Style style) {
    for (int actions = 0; actions < kActionsPerLook && !layer.IsEnded(); ++actions) {
        const int money = CGData::Instance().GetMoney();
        if (WantsNew(layer, style) && m_next < m_cells.size()) {
            const int kind = NextKind(style);
            if (kind < 0 || Price(kind, 1) > money || !Deploy(layer, kind)) return;
            continue;
        }
        CSolider* s = style == Style::kSwarm ? nullptr : Weakest(layer);
        if (!s || NextPrice(*s) > money || !Upgrade(layer, *s)) return;
    }
}

// Whether the style's next spending is a new soldier rather than an upgrade.
bool Player::WantsNew(BattleScene& layer, Style style) const {
    if (style == Style::kSwarm || m_placed < kFirstSoldiers) return true;
    if (style == Style::kFew) return !Weakest(layer);
    return TotalLevels(layer) >= kLevelsPerSoldier * m_placed;
}

// The swarm's cheapest kind; for the others, the kinds on the control bar in their turn.
int Player::NextKind(Style style) const {
    if (style == Style::kSwarm) return CheapestKind();
    for (int i = 0; i < kKinds; ++i) {
        const int kind = kTurn[(m_placed + i) % kKinds];
        if (KindButton(kind)) return kind;
    }
    return -1;
}

// Drags the kind onto the next free cell beside the road; false when the drop placed nothing.
bool Player::Deploy(BattleScene& layer, int kind) {
    while (m_next < m_cells.size()) {
        const Cell cell = m_cells[m_next++].cell;
        if (layer.GetSolider(cell)) continue;
        CItem* button = KindButton(kind);
        if (!button || button->GetIndex() != 0) return false;
        ScrollTo(layer, cell);
        Note(CSoliderData::Instance().GetSoliderInfo(kind).front().name + " on " + Text(cell));
        Finger().DragOnto(*button, cell);
        if (!layer.GetSolider(cell)) continue;
        ++m_placed;
        return true;
    }
    return false;
}

// The soldier's pop-up, its level-up item, the branch at the branching level, "upgrade", "close".
bool Player::Upgrade(BattleScene& layer, CSolider& s) {
    const Cell cell = s.GetMapPos();
    const int before = s.GetLevel();
    ScrollTo(layer, cell);
    Note("the " + s.GetLevels()[static_cast<size_t>(before - 1)].name + " on " + Text(cell) + " to level " +
         std::to_string(NextLevel(s)) + (before == SoliderLevels::kBranch ? ", its first branch" : ""));
    Finger().TapCell(cell);
    CProperty* popup = s.GetProperty();
    if (!popup || popup->GetLayer()->GetItems().size() < 2) return false;
    const Cell offset = popup->GetLayer()->GetItems()[1].item->GetMapPos();  // its y counts rows down
    Finger().TapCell({cell.x + offset.x, cell.y - offset.y});
    CSolider::UpgradeDialog* dialog = s.GetUpgradeDialog();
    if (!dialog) return false;
    if (before == SoliderLevels::kBranch && dialog->GetChoiceButton(kFirstBranch))
        TapOnPanel(Finger(), *dialog, dialog->GetChoiceButton(kFirstBranch));
    if (dialog->GetUpgradeButton()->isVisible()) TapOnPanel(Finger(), *dialog, dialog->GetUpgradeButton());
    if (dialog->IsShown()) TapOnPanel(Finger(), *dialog, dialog->GetCloseButton());
    Step();  // the soldier's tick deletes the closed dialog
    return s.GetLevel() != before;
}

// --- spells ---

// Every lit spell button is dragged onto the cell of the enemy nearest its exit.
void Player::CastSpells(BattleScene& layer) {
    for (const auto& button : layer.GetSkillBar().GetItems()) {
        if (!button || button->GetIndex() != 0 || !layer.GetWave()) continue;
        Cell target{-1, -1};
        if (!LeadingEnemy(layer, target)) return;
        ScrollTo(layer, target);
        Note("a spell onto " + Text(target));
        Finger().DragOnto(*button, target);
    }
}

bool Player::LeadingEnemy(BattleScene& layer, Cell& target) const {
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

// --- the table ---

std::vector<Round> DesignerRounds() {
    using Globaldef::BATTLEMODE_CLASSIC;
    std::vector<Round> rounds;
    const struct {
        int level, mode;
        Style style;
    } rows[] = {{0, BATTLEMODE_CLASSIC, Style::kPlain}, {1, BATTLEMODE_CLASSIC, Style::kFull},
                {2, BATTLEMODE_CLASSIC, Style::kFull},  {0, BATTLEMODE_CLASSIC, Style::kIdle},
                {0, BATTLEMODE_CLASSIC, Style::kLate},  {0, BATTLEMODE_CLASSIC, Style::kSwarm},
                {0, BATTLEMODE_CLASSIC, Style::kFew},   {1, BATTLEMODE_CLASSIC, Style::kPlain},
                {1, BATTLEMODE_CLASSIC, Style::kSwarm}, {1, BATTLEMODE_CLASSIC, Style::kFew},
                {2, BATTLEMODE_CLASSIC, Style::kPlain}, {0, Globaldef::BATTLEMODE_ENDLESS, Style::kPlain}};
    for (const auto& row : rows)
        for (int battle = 1; battle <= CBattleResult::kCampaign; ++battle) rounds.push_back({battle, row.level, row.mode, row.style});
    return rounds;
}

bool Carried(const Round& round) {
    return round.mode == Globaldef::BATTLEMODE_CLASSIC &&
           ((round.level == 0 && round.style == Style::kPlain) || (round.level > 0 && round.style == Style::kFull));
}

std::vector<Outcome> PlayRounds(const std::vector<Round>& rounds, long seed) {
    Player player(seed);
    std::vector<Outcome> outcomes;
    bool first = true;
    for (const Round& round : rounds) {
        outcomes.push_back(player.Play(round, first || !Carried(round)));
        first = false;
    }
    return outcomes;
}

std::string TableLine(const Outcome* o) {
    char line[128];
    if (!o) {
        std::snprintf(line, sizeof line, "%-7s %-10s %-8s %-7s %-6s %-6s %-6s %s", "battle", "difficulty", "mode",
                      "player", "waves", "lives", "stars", "result");
        return line;
    }
    const Round& r = o->round;
    const bool endless = r.mode == Globaldef::BATTLEMODE_ENDLESS;
    std::string waves = std::to_string(o->waves);
    if (!endless) waves += "/" + std::to_string(o->totalWaves);
    std::snprintf(line, sizeof line, "%-7d %-10s %-8s %-7s %-6s %-6d %-6d %s", r.battle, Globaldef::DifficultyName(r.level),
                  endless ? "endless" : "classic", StyleName(r.style), waves.c_str(), o->lives, o->stars,
                  o->ended ? (o->won ? "won" : "lost") : "unfinished");
    return line;
}

}  // namespace balance
