/*
 * Clears the latch on each entry; the first close sets it.
 */
#include "ui/ClosingScene.h"

void ClosingScene::onEnter() {
    m_closing = false;
    eng::Scene::onEnter();
}

bool ClosingScene::BeginClose() {
    if (m_closing) return false;
    m_closing = true;
    return true;
}
