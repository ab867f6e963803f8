// A headless player of the built-in battles, for balance checks. It enters a battle through the
// router with the campaign's progress in the open save and plays it with a player's touches: it
// picks land cells beside the roads, those nearest an exit first, drags soldiers there from the
// control bar, opens their pop-ups to upgrade them (choosing the first branch at the branching
// level) and keeps doing so as the money allows. The full player also prepares before the battle:
// it learns skills on the skill screen with the save's jewels, buys items in the shop with the
// jewels left and equips the bag's items on the equipment screen; in the battle it drags its
// spells onto the leading enemy. The plain player does none of that; the idle player only closes
// the boxes.
// The caller provides the world: the built assets as the working directory, a writable
// directory, a fixed clock and the sprite sheets. The player's frames and touches go through its
// Hands, which a caller may replace (to play elsewhere, or to write the touches down).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Point.h"
#include "engine/Geometry.h"
#include "player/Finger.h"
#include "state/BattleMode.h"

class BattleScene;
class CBag;
class CEquipScene;
class CItem;
class CSolider;

namespace balance {

// The styles of play:
// - idle places nothing, and only closes the boxes;
// - plain places soldiers beside the roads and upgrades them as the money allows (a new soldier
//   once the average level reaches two);
// - full plays as plain, but first learns skills, buys and equips items, and casts its spells;
// - swarm places soldiers of the cheapest kind wherever it can, and never upgrades;
// - few places three soldiers and upgrades them to the top, and a new one only when every soldier
//   is at the top;
// - late plays as plain, but touches nothing before the second wave comes.
enum class Style { kIdle, kPlain, kFull, kSwarm, kFew, kLate };

const char* StyleName(Style style);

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

// The player's hands: frames pass, a finger touches, and a remark says what the next touches are
// for. These step the director and touch through the engine's touch driver.
class Hands {
public:
    virtual ~Hands() = default;
    virtual void Frames(int n);
    virtual player::Finger& GetFinger() { return m_finger; }
    virtual void Note(const std::string&) {}

private:
    player::Finger m_finger;
};

class Player {
public:
    static constexpr int kThinkEvery = 10;  // frames between the player's looks at the screen
    static constexpr long kFrameBudget = 60L * 60 * 60;  // an hour of frames at double speed
    static constexpr int kEndlessWaveCap = 60;           // an endless battle still going then is reported as such

    // Plays with the hands given, or with its own.
    explicit Player(long seed = 1, Hands* hands = nullptr) : m_seed(seed), m_hands(hands ? hands : &m_ownHands) {}

    // Plays one round. With fresh, the open save starts over holding only the progress the round
    // needs; without, the save the previous round left goes on (jewels, bag, skills), the progress
    // filled in where it lacks.
    Outcome Play(const Round& round, bool fresh);
    // Plays the battle on the screen up to its result box (an unfinished one is cancelled); the
    // box is left for the caller.
    Outcome PlayShownBattle(const Round& round);

private:
    using Cell = Globaldef::Point;

    // --- touches and scenes ---
    void Step(int n = 1) { m_hands->Frames(n); }
    void Show(int code);
    template <class T>
    T* ShowAs(int code);
    player::Finger& Finger() { return m_hands->GetFinger(); }
    void Note(const std::string& remark) { m_hands->Note(remark); }

    // --- before the battle: skills and equipment ---
    void Prepare();
    void LearnSkills();
    void BuyItems();
    void TapBagCell(CBag& bag, int index);
    void EquipItems();
    void FillSlots(CEquipScene& screen, int kind, bool anyKind);

    // --- the battle ---
    void Battle(const Round& round, Outcome& out);
    bool CloseBoxes(BattleScene& layer);
    void Survey(BattleScene& layer);
    int Worth(Cell c, int exitDistance) const;
    int Index(Cell c) const;
    int RoadDistance(Cell c) const;
    void ScrollTo(BattleScene& layer, Cell cell);

    // --- money: more soldiers and upgrades ---
    void Spend(BattleScene& layer, Style style);
    bool WantsNew(BattleScene& layer, Style style) const;
    int NextKind(Style style) const;
    bool Deploy(BattleScene& layer, int kind);
    bool Upgrade(BattleScene& layer, CSolider& s);

    // --- spells ---
    void CastSpells(BattleScene& layer);
    bool LeadingEnemy(BattleScene& layer, Cell& target) const;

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
    std::size_t m_next = 0;
    int m_placed = 0;
};

// The designer's table: the campaign at Normal by the plain player, on at Nightmare and at Hell by
// the full player, each battle on the save the one before left; then, each on a fresh save with the
// progress it needs, every other style at Normal, the plain, swarm and few players at Nightmare,
// the plain player at Hell and in endless mode.
std::vector<Round> DesignerRounds();
// Whether a round goes on with the save of the round before: the campaign's three first rows.
bool Carried(const Round& round);
std::vector<Outcome> PlayRounds(const std::vector<Round>& rounds, long seed);
// One line of the table; the header with a null outcome.
std::string TableLine(const Outcome* o);

}  // namespace balance
