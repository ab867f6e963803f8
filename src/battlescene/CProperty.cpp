/*
 * Ties a pop-up on the scene to the life of one C++ object. The calls are passed on to a
 * CPropertyLayer, which does the drawing, the placing of items and the touch handling.
 */
#include "battlescene/CProperty.h"

#include "app/CSceneMgr.h"
#include "battlescene/CPropertyLayer.h"
#include "engine/Scene.h"

namespace {
constexpr int kZ = 2;  // above the HUD of the battle scene
}

CProperty::CProperty(const Globaldef::Point& cell, float range, const eng::Color4& colour)
    : m_layer(eng::Ref<CPropertyLayer>::adopt(new CPropertyLayer(cell, range, colour))) {
    if (eng::Scene* scene = CSceneMgr::Instance().GetCurScene()) scene->addChild(m_layer.get(), kZ);
}

CProperty::CProperty(const Globaldef::Point& cell, float range, const eng::Color4& colour,
                     const std::vector<Globaldef::SoliderInfo>&, int)
    : CProperty(cell, range, colour) {}

// The layer can outlive this handle, as its touchEnded holds a reference of its own during a
// click, so it is closed explicitly.
CProperty::~CProperty() { m_layer->Close(); }

void CProperty::SetRange(float range) { m_layer->SetRange(range); }

void CProperty::setColor(const eng::Color3& colour) { m_layer->setColor(colour); }

void CProperty::SetPos(const Globaldef::Point& cell) { m_layer->SetPos(cell); }

eng::Node* CProperty::GetSpriteBatchNode() const { return m_layer->GetSpriteBatchNode(); }

bool CProperty::AddItem(const fund::stshared_ptr<CItem>& item) { return m_layer->AddItem(item); }
