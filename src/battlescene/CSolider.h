// One deployed soldier on a map cell: its own copy of the kind's nine levels, firing at the wave's
// enemies in range, its star, its pop-up (sell, level up) and its upgrade dialog.
#pragma once

#include <memory>
#include <vector>

#include "core/CUnit.h"
#include "core/Point.h"
#include "engine/Ref.h"
#include "rules/SoliderInfo.h"
#include "rules/SoliderType.h"
#include "state/CGDataCallBack.h"
#include "util/BindMember.h"
#include "util/stshared_ptr.h"

namespace eng {
class FrameList;
class Sprite;
}  // namespace eng
class CEnemy;
class CItem;
class CMapLayer;
class CProperty;
class CWave;
template <typename Callback>
class CSoliderProperty;

class CSolider : public CUnit, public CGDataCallBack {
public:
    // The upgrade dialog's callback: (the dialog, the new level).
    using PropertyCallBack = fund::BindMember0<CSolider, void (CSolider::*)(void*, int)>;
    // A pop-up item's action.
    using ItemCallBack = fund::BindMember0<CSolider, void (CSolider::*)()>;
    using UpgradeDialog = CSoliderProperty<PropertyCallBack>;
    using EnemyList = std::vector<fund::stshared_ptr<CEnemy>>;

    // A soldier of the kind on the cell of the map node `parent`, shooting at the wave's enemies.
    // The caller has checked the cell and takes level 1's price itself.
    CSolider(CWave* wave, eng::Node* parent, CMapLayer* map, Globaldef::SOLIDER_TYPE type, const Globaldef::Point& cell);
    // Drops the dialog, the star, the pop-up and the money notices; the sprite goes with the base.
    ~CSolider() override;

    // The cell it stands on.
    Globaldef::Point GetMapPos() const override;
    // One frame of the firing clock: targets in range are hit once a period has gathered.
    void tick(float dt) override;
    // The first frame of the facing direction on the cell's centre, at z 2 of the parent.
    void CreateSprite(const char* name) override;
    // Shows whether the next level's price is affordable on the last pop-up's level-up item.
    virtual void OnMoneyChanged(float money) override;

    // The wave whose enemies it shoots from now on (not owned).
    void SetWave(CWave* wave);
    // Destroyed together with the first angry enemy on its cell; true when that happened.
    bool BlowCheck(EnemyList& angry);
    // Opens the pop-up with the range circle, "sell" and "levelup" (only while a scene runs).
    void ShowProperty();
    // "sell": refunds the level's sale price and waits to be removed.
    void OnSellClick();
    // "levelup": opens a new upgrade dialog on the battle layer.
    void OnUpdateClick();
    // The dialog upgraded it to newLevel: frames, star, animation, and the level's price paid.
    void OnPropertyClick(void* dialog, int newLevel);
    // The kind's shot sound: gun, tank and ml have one, the tower none.
    void PlayAttackSound();

    // The current level's figures.
    const Globaldef::SoliderInfo& GetSoliderInfo() const { return m_levels[m_level - 1]; }
    // Whether it was sold or blown up.
    bool HasSell() const { return m_sold; }
    Globaldef::SOLIDER_TYPE GetType() const { return m_type; }
    // The current level, 1..9.
    int GetLevel() const { return m_level; }
    // Its nine levels, index = level − 1.
    const std::vector<Globaldef::SoliderInfo>& GetLevels() const { return m_levels; }
    CWave* GetWave() const { return m_wave; }
    float GetFireClock() const { return m_fireClock; }
    eng::Sprite* GetStarSprite() const { return m_starSprite.get(); }
    // The last pop-up it opened, or null.
    CProperty* GetProperty() const { return m_popup.get(); }
    // The open or closed upgrade dialog it holds, or null.
    UpgradeDialog* GetUpgradeDialog() const { return m_upgradeDialog.get(); }

    // The direction towards an enemy dx, dy cells away (map y up): 2 right, 1 up, 0 left, 3 down.
    static int TurnTo(int dx, int dy);

private:
    // Turns to the first target and plays that direction's frames once.
    void Turn(const CEnemy& target);
    // Hits every target, each further one at 0.6 times the previous rate.
    void Fire(const EnemyList& targets);
    // Loops the facing direction's frames forever.
    void Animate();
    // Shows the star frame of a level's place in its tier.
    void ShowStar(int frame);
    // Hides the soldier and its star.
    void Hide();
    // Whether the current level has a next one (levels 6 and 9 are final).
    bool HasNextLevel() const;
    // Whether the money pays a next level (at level 3 either branch's); only with a next level.
    bool CanPayNextLevel(float money) const;
    // The pop-up's "levelup" item of the next level's price, available when CanPayNextLevel.
    void AddLevelUpItem();
    // Seconds a frame of its animations shows at the current game speed.
    float FrameDelay() const;

    Globaldef::SOLIDER_TYPE m_type;
    CWave* m_wave = nullptr;
    Globaldef::Point m_cell;
    float m_fireClock = 0;
    int m_facing = 3;
    fund::stshared_ptr<CProperty> m_popup;
    fund::stshared_ptr<CItem> m_levelUpItem;
    std::vector<Globaldef::SoliderInfo> m_levels;
    eng::Ref<eng::Sprite> m_starSprite;
    eng::Ref<eng::FrameList> m_starFrames;  // held, so a removed sheet cannot pull them away
    int m_level = 1;
    bool m_sold = false;
    std::unique_ptr<UpgradeDialog> m_upgradeDialog;
};
