/*
 * Runs one placed soldier: its shooting, its pop-up, its upgrades and its end. tick gathers time
 * until a shot is due, takes the targets in range from the wave and hands them to Turn and Fire.
 * The player's path starts at ShowProperty, whose items lead to OnSellClick or, through the
 * upgrade dialog, to OnPropertyClick. m_sold marks the end, by sale or by BlowCheck; once it is
 * set, no shot, sale or upgrade follows. Levels count from 1, so entry m_level − 1 of m_levels is
 * the current one.
 */
#include "battlescene/CSolider.h"

#include "app/CSceneMgr.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CWave.h"
#include "battlescene/CProperty.h"
#include "battlescene/CPropertyItem.h"
#include "battlescene/CSoliderProperty.h"
#include "battlescene/SoliderLevels.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/Animate.h"
#include "engine/Repeat.h"
#include "engine/Sprite.h"
#include "rules/CSoliderData.h"
#include "rules/CTerrainData.h"
#include "state/CGData.h"
#include "ui/Help.h"

namespace {

constexpr int kUnitZ = 2, kStarZ = 3;
constexpr float kStarOffset = 15;  // right of and below the cell's centre
constexpr float kFrameTime = 0.1f;  // seconds a frame at game speed 1
constexpr double kSplashFall = 0.6;  // each further target's share of the previous one's damage
constexpr int kTurnTag = 1;
const eng::Color4 kRangeColour{0, 64, 192, 128};

using PopupItem = CPropertyItem<CSolider::ItemCallBack>;

// The kind's current table; read once by the constructor.
const std::vector<Globaldef::SoliderInfo>& KindTable(Globaldef::SOLIDER_TYPE type) {
    return CSoliderData::Instance().GetSoliderInfo(type);
}

const char* FrameBase(Globaldef::SOLIDER_TYPE type) {
    const auto& table = KindTable(type);
    return table.empty() ? "" : table.front().filename.c_str();
}

// A price as the pop-up's labels show it: its digits and the letter "i".
std::string PriceText(int price) { return Help::Format("%ui", static_cast<unsigned>(price)); }

// Shows the frame, or no picture when there is none.
void ShowFrame(eng::Sprite& sprite, eng::SpriteFrame* frame) {
    if (frame)
        sprite.setDisplayFrame(frame);
    else
        sprite.clearDisplayFrame();
}

}  // namespace

CSolider::CSolider(CWave* wave, eng::Node* parent, CMapLayer* map, Globaldef::SOLIDER_TYPE type,
                   const Globaldef::Point& cell)
    : CUnit(parent, map, FrameBase(type), TouchHelper::ScreenConvert(cell), 0), m_type(type), m_cell(cell) {
    Init();
    // A copy of its own, because the terrain update below works on this soldier's cell and must
    // not reach the table shared by its kind.
    m_levels = KindTable(type);
    if (m_levels.size() < SoliderLevels::kCount) m_levels.resize(SoliderLevels::kCount);  // a short table: empty levels
    CTerrainData::Instance().UpdateSoliderInfo(m_cell, m_levels);
    SetWave(wave);
    CreateFrame(m_levels.front().filename.c_str());
    m_starFrames = CFrameMgr::Instance().GetFrames("star_s");
    eng::SpriteFrame* star = m_starFrames->get(0);
    m_starSprite = star ? eng::Sprite::createWithFrame(star) : eng::Sprite::create();
    m_starSprite->setPosition(m_position.x + kStarOffset, m_position.y - kStarOffset);
    m_parent->addChild(m_starSprite.get(), kStarZ);
    if (GetSoliderInfo().animate) Animate();
}

// The members then go in reverse order: the level-up item before its pop-up.
CSolider::~CSolider() {
    m_upgradeDialog.reset();
    m_parent->removeChild(m_starSprite.get(), true);
    // Undoes the Join of AddLevelUpItem; otherwise CGData would go on calling a destroyed soldier.
    CGData::Instance().Leave(this);
}

Globaldef::Point CSolider::GetMapPos() const { return m_cell; }

void CSolider::CreateSprite(const char*) {
    eng::FrameList* frames = GetCharFrames(m_facing);
    eng::SpriteFrame* first = frames ? frames->get(0) : nullptr;
    m_sprite = first ? eng::Sprite::createWithFrame(first) : eng::Sprite::create();
    m_sprite->setPosition(m_position);
    m_parent->addChild(m_sprite.get(), kUnitZ);
}

void CSolider::SetWave(CWave* wave) { m_wave = wave; }

// A level of speed 0 or less never fires, and its clock does not run.
void CSolider::tick(float dt) {
    if (!m_wave || m_sold) return;
    // OnPropertyClick leaves the dialog alone, as it may be running inside it; once closed, the
    // dialog is freed here on a later tick.
    if (m_upgradeDialog && !m_upgradeDialog->IsShown()) m_upgradeDialog.reset();
    const Globaldef::SoliderInfo& info = GetSoliderInfo();
    const float shotsPerSecond = info.speed * GetAccRate();
    if (!(shotsPerSecond > 0)) return;
    m_fireClock += dt;
    const double period = 1.0 / shotsPerSecond;
    if (m_fireClock < period) return;
    const EnemyList targets = m_wave->GetEnemyInRange(m_cell, info);
    if (targets.empty()) {
        // Holds one full charge, so the first tick with a target in range fires at once, and idle
        // time does not build up into a burst.
        m_fireClock = static_cast<float>(period);
        return;
    }
    // Carries the remainder over to keep the average rate: at 2 shots a second the period is 0.5,
    // and a clock of 0.6 leaves 0.1. One tick fires at most one shot.
    m_fireClock = static_cast<float>(m_fireClock - period);
    if (!info.animate) Turn(*targets.front());
    PlayAttackSound();
    Fire(targets);
}

// Splits the plane into four quarters, each owning one of its two axes: (3, 0) gives 2, (0, 2)
// gives 1, (−1, 0) gives 0 and (0, −1) gives 3. The soldier's own cell, (0, 0), falls through to 3
// as well.
int CSolider::TurnTo(int dx, int dy) {
    if (dx > 0 && dy >= 0) return 2;
    if (dy > 0 && dx <= 0) return 1;
    if (dx < 0 && dy <= 0) return 0;
    return 3;
}

void CSolider::Turn(const CEnemy& target) {
    const Globaldef::Point at = target.GetMapPos();
    eng::FrameList* frames = GetCharFrames(TurnTo(at.x - m_cell.x, at.y - m_cell.y));
    if (!frames || frames->count() == 0) return;
    m_sprite->setDisplayFrame(frames->get(0));
    // Stops only the previous turn, found by its tag, so that two animations do not fight over the
    // sprite's frame.
    m_sprite->stopActionByTag(kTurnTag);
    m_sprite->runAction(eng::Animate::create(frames, FrameDelay()))->setTag(kTurnTag);
}

void CSolider::Fire(const EnemyList& targets) {
    const Globaldef::SoliderInfo& info = GetSoliderInfo();
    // The list's order decides the damage: the first target takes a share of 1, the next 0.6, then
    // 0.36.
    float rate = 1.0f;
    for (const auto& target : targets) {
        target->Hurt(m_sprite.get(), info, rate);
        rate = static_cast<float>(rate * kSplashFall);
    }
}

void CSolider::PlayAttackSound() {
    switch (m_type) {
        case Globaldef::SOLIDER_GUN: CAudio::Instance().Machinegun(); break;
        case Globaldef::SOLIDER_TANK: CAudio::Instance().Tank(); break;
        case Globaldef::SOLIDER_ML: CAudio::Instance().Missile(); break;
        default: break;
    }
}

bool CSolider::BlowCheck(EnemyList& angry) {
    if (m_sold) return false;
    for (const auto& enemy : angry) {
        if (!enemy) continue;
        const Globaldef::Point at = enemy->GetMapPos();
        if (at.x != m_cell.x || at.y != m_cell.y) continue;
        // Set before the blow, so this soldier is blown up once and by one enemy, the first in the
        // list on its cell.
        m_sold = true;
        Hide();
        enemy->Blow(m_sprite->position());
        return true;
    }
    return false;
}

void CSolider::ShowProperty() {
    if (!CSceneMgr::Instance().GetCurScene()) return;
    const Globaldef::SoliderInfo& info = GetSoliderInfo();
    m_popup = fund::stshared_ptr<CProperty>(new CProperty(m_cell, info.range, kRangeColour, m_levels, m_level));
    // Added first, so it takes the left slot where that is free, and the level-up item the right
    // one.
    auto* sell = new PopupItem(m_popup->GetSpriteBatchNode(), "sell", 1, ItemCallBack(this, &CSolider::OnSellClick));
    sell->SetValue(PriceText(info.sell_price).c_str());
    m_popup->AddItem(fund::stshared_ptr<CItem>(sell));
    if (HasNextLevel()) {
        AddLevelUpItem();
        return;
    }
    auto* max = new PopupItem(m_popup->GetSpriteBatchNode(), "levelup", 2, ItemCallBack(this, &CSolider::OnUpdateClick));
    max->SetValue("max");
    m_popup->AddItem(fund::stshared_ptr<CItem>(max));
}

void CSolider::AddLevelUpItem() {
    const int price = m_levels[m_level].price;
    auto* levelUp = new PopupItem(m_popup->GetSpriteBatchNode(), "levelup", 2, ItemCallBack(this, &CSolider::OnUpdateClick));
    levelUp->SetValue(PriceText(price).c_str());
    m_levelUpItem = fund::stshared_ptr<CItem>(levelUp);
    // From here on OnMoneyChanged keeps the item's state current; the SetIndex below covers the
    // money already held. State 1 ignores clicks.
    CGData::Instance().Join(this);
    levelUp->SetIndex(CanPayNextLevel(CGData::Instance().GetMoney()) ? 0 : 1);
    m_popup->AddItem(m_levelUpItem);
}

// A soldier blown up while its pop-up was open is not refunded.
void CSolider::OnSellClick() {
    if (m_sold) return;
    m_sold = true;
    CGData::Instance().AddMoney(GetSoliderInfo().sell_price);
    Hide();
}

void CSolider::OnUpdateClick() {
    if (m_sold) return;
    // Two steps, so the old dialog is gone before the new one is built; a single reset would build
    // first.
    m_upgradeDialog.reset();
    m_upgradeDialog.reset(
        new UpgradeDialog(m_parent->parent(), PropertyCallBack(this, &CSolider::OnPropertyClick), m_levels, m_level));
}

void CSolider::OnPropertyClick(void*, int newLevel) {
    if (m_sold || newLevel < 1 || newLevel > static_cast<int>(m_levels.size())) return;
    // Set first, because the level's figures, frames and star all follow from it. The charge comes
    // last, so an OnMoneyChanged it sets off already judges the new level.
    m_level = newLevel;
    const Globaldef::SoliderInfo& info = GetSoliderInfo();
    CreateFrame(info.filename.c_str());
    eng::FrameList* frames = GetCharFrames(m_facing);
    ShowFrame(*m_sprite, frames ? frames->get(0) : nullptr);
    ShowStar(SoliderLevels::StarIndex(m_level));
    if (info.animate) {
        m_sprite->stopAllActions();
        Animate();
    }
    CGData::Instance().AddMoney(-info.price);
}

// The ninth level has no entry after it, and a final level nothing to offer: nothing is read.
void CSolider::OnMoneyChanged(float money) {
    if (!m_levelUpItem || !HasNextLevel()) return;
    m_levelUpItem->SetIndex(CanPayNextLevel(money) ? 0 : 1);
}

bool CSolider::HasNextLevel() const {
    return SoliderLevels::HasNext(m_level) && m_level < static_cast<int>(m_levels.size());
}

// The upgrade dialog charges the price of the branch the player picks, so at the branch level
// either branch's first level opens it.
bool CSolider::CanPayNextLevel(float money) const {
    for (int choice : {0, 1})
        if (static_cast<float>(m_levels[SoliderLevels::NextLevel(m_level, choice) - 1].price) <= money) return true;
    return false;
}

void CSolider::Animate() {
    m_sprite->runAction(eng::RepeatForever::create(eng::Animate::create(GetCharFrames(m_facing), FrameDelay())));
}

void CSolider::ShowStar(int frame) { ShowFrame(*m_starSprite, m_starFrames ? m_starFrames->get(frame) : nullptr); }

// Hides without removing: BlowCheck still reads the sprite's position afterwards, and the
// destructor takes the star off its parent.
void CSolider::Hide() {
    m_sprite->setVisible(false);
    m_starSprite->setVisible(false);
}

// At game speed 2 a frame lasts 0.05 seconds. The rate is read when an animation is made, not
// while it runs.
float CSolider::FrameDelay() const { return kFrameTime / GetAccRate(); }
