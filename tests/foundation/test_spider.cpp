/*
 * Runs a real action chain of move, delegate, move on a sprite and checks when the middle action
 * calls its target. The delegate carries the bound number 7 to the walker, which stores it with
 * the sprite's x at that moment, so the test can tell both how often and where the call happened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"

namespace {

// Notes the node's position each time the action chain reports.
struct Walker {
    void OnTurn(int road) { turns.push_back({road, node->position().x}); }
    eng::Node* node = nullptr;
    std::vector<std::pair<int, float>> turns;
};

class Spider : public EngineTest {};

TEST_F(Spider, DelegateBetweenTwoMovesFiresOnceAtTheBoundary) {
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene.get());
    Step(1);
    eng::Sprite* sprite = eng::Sprite::create();
    scene->addChild(sprite);
    Walker w;
    w.node = sprite;
    using Turn = fund::BindMember1<Walker, void (Walker::*)(int), int>;
    sprite->runAction(eng::Sequence::create({eng::MoveTo::create(0.5f, {100, 0}),
                                             CSpiderAction<Turn>::Create(Turn(&w, &Walker::OnTurn, 7)),
                                             eng::MoveTo::create(0.5f, {100, 100})}));
    Step(1, 0.0f);
    // Nine steps of 0.05 s make 0.45 s, still inside the first 0.5 s move; the tenth step reaches
    // the boundary.
    Step(9, 0.05f);
    EXPECT_TRUE(w.turns.empty());
    Step(1, 0.05f);
    ASSERT_EQ(w.turns.size(), 1u);
    EXPECT_EQ(w.turns[0].first, 7);
    EXPECT_FLOAT_EQ(w.turns[0].second, 100.0f);
    EXPECT_NEAR(sprite->position().y, 0.0f, 0.01f);  // at most the leftover of the frame
    // Another 1.0 s outlasts the second move, so a repeated call would show up in the count.
    Step(20, 0.05f);
    EXPECT_EQ(w.turns.size(), 1u);
    EXPECT_FLOAT_EQ(sprite->position().y, 100.0f);
}

}  // namespace
