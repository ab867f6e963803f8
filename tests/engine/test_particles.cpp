/*
 * Steps a running scene to show when particle emitters count time and when they stop. The fixture
 * starts an empty scene, and each test adds its emitters as children before time can pass for
 * them. An emitter with a duration turns inactive but remains a child, while snow and rain stay
 * active.
 */
#include "engine/ParticleEmitter.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

ParticleParam burst() {
    ParticleParam p;
    p.duration = 0.01f;
    p.totalParticles = 835;
    p.life = 0.724f;
    return p;
}

}  // namespace

class Particles : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::shared().runWithScene(scene);
        Step(1, 0.1f);
    }
    Scene* scene = nullptr;
};

TEST_F(Particles, AGeneralEmitterKeepsItsRecordAndEndsWithoutLeaving) {
    EXPECT_EQ(ParticleGeneral::node(ParticleParam()), nullptr);
    // Stepping drains the pool, so this reference keeps the emitter alive while it has no parent.
    Ref<ParticleGeneral> held(ParticleGeneral::node(burst()));
    ParticleGeneral* emitter = held.get();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->params().totalParticles, 835);
    Ref<Texture> star(new Texture("star.png", {32, 32}));
    // Gives up the reference from creation, which leaves the Ref as owner.
    star->release();
    emitter->setTexture(star.get());
    EXPECT_TRUE(emitter->isActive());
    Step(3, 0.1f);
    EXPECT_EQ(emitter->elapsed(), 0) << "not in the scene: it waits";

    scene->addChild(emitter, 10);
    Step(1, 0.004f);
    EXPECT_TRUE(emitter->isActive());
    // The total goes from 0.004 through 0.008 to 0.012, the first value past the duration of 0.01.
    Step(2, 0.004f);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_FLOAT_EQ(emitter->elapsed(), 0.012f);
    Step(5, 0.1f);
    EXPECT_EQ(emitter->parent(), scene) << "its owner removes it";
    EXPECT_EQ(emitter->texture(), star.get());
    emitter->resetSystem();
    EXPECT_TRUE(emitter->isActive());
    EXPECT_EQ(emitter->elapsed(), 0);
}

TEST_F(Particles, WeatherRunsForEver) {
    for (ParticleEmitter* weather : {static_cast<ParticleEmitter*>(SnowEmitter::create()),
                                     static_cast<ParticleEmitter*>(RainEmitter::create())}) {
        ASSERT_NE(weather, nullptr);
        weather->setPosition(240, 320);
        scene->addChild(weather, 1);
    }
    // Large steps count in full: 100 frames of one second give 100.
    Step(100, 1.0f);
    for (Node* child : scene->children()) {
        auto* weather = static_cast<ParticleEmitter*>(child);
        EXPECT_TRUE(weather->isActive());
        EXPECT_FLOAT_EQ(weather->elapsed(), 100);
    }
}
