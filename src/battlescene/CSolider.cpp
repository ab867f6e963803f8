// Placeholder soldier: filled by the soldier work.
#include "battlescene/CSolider.h"

#include "core/TouchHelper.h"

CSolider::CSolider(CWave* wave, eng::Node* parent, CMapLayer* map, int type, const Globaldef::Point& cell)
    : CUnit(parent, map, "", TouchHelper::ScreenConvert(cell), 0), m_type(type), m_wave(wave), m_cell(cell) {
    Init();
}

CSolider::~CSolider() = default;

void CSolider::tick(float) {}

void CSolider::SetWave(CWave* wave) { m_wave = wave; }

bool CSolider::BlowCheck(std::vector<fund::stshared_ptr<CEnemy>>&) { return false; }

void CSolider::ShowProperty() {}
