// One deployed soldier on a map cell. Filled by the soldier work: until then a soldier stands on
// its cell and does nothing.
#pragma once

#include <vector>

#include "core/CUnit.h"
#include "core/Point.h"
#include "state/CGDataCallBack.h"
#include "util/stshared_ptr.h"

class CEnemy;
class CMapLayer;
class CWave;

class CSolider : public CUnit, public CGDataCallBack {
public:
    // A soldier of the kind (0 gun, 1 tank, 2 tower, 3 ml) on the cell of the map under parent.
    CSolider(CWave* wave, eng::Node* parent, CMapLayer* map, int type, const Globaldef::Point& cell);
    ~CSolider() override;

    // One frame of firing at the wave's enemies.
    void tick(float dt) override;
    // The wave whose enemies it shoots from now on.
    void SetWave(CWave* wave);
    // Blows up with the first angry enemy on its cell; true when that happened.
    bool BlowCheck(std::vector<fund::stshared_ptr<CEnemy>>& angry);
    // Opens the soldier's pop-up.
    void ShowProperty();
    // Whether it was sold or blown up and waits to be removed.
    bool HasSell() const { return m_sold; }
    // Its map cell.
    Globaldef::Point GetMapPos() const override { return m_cell; }
    int GetType() const { return m_type; }

private:
    int m_type;
    CWave* m_wave = nullptr;
    Globaldef::Point m_cell;
    bool m_sold = false;
};
