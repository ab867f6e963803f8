/*
 * Checks how a packed integer becomes a colour and which particle records count as valid.
 */
#include <gtest/gtest.h>

#include "engine/ParticleParam.h"

TEST(ParticleParam, MakeColor4FUnpacksRedFromTheLowestByte) {
    EXPECT_EQ(eng::MakeColor4F(0), (eng::Color4F{0, 0, 0, 0}));
    EXPECT_EQ(eng::MakeColor4F(int(0xFF0000FFu)), (eng::Color4F{1, 0, 0, 1}));
    // The bytes from lowest to highest are 00, 80, FF and 00, so red is 0, green 128/255, blue 1
    // and alpha 0.
    EXPECT_EQ(eng::MakeColor4F(0x00FF8000), (eng::Color4F{0, 128 / 255.0f, 1, 0}));
}

TEST(ParticleParam, DefaultsAndValidity) {
    eng::ParticleParam p;
    EXPECT_EQ(p.duration, -1.0f);
    EXPECT_EQ(p.totalParticles, 0);
    EXPECT_EQ(p.endColorVar, eng::MakeColor4F(0));
    std::string why;
    EXPECT_FALSE(p.isValid(&why)) << "no particles";
    EXPECT_FALSE(why.empty());

    p.totalParticles = 835;
    p.life = 0.724f;
    p.duration = 0.01f;
    EXPECT_TRUE(p.isValid());

    // The starting record is valid, so a refusal can come only from the single change applied to
    // it.
    const auto broken = [](auto change) {
        eng::ParticleParam q;
        q.totalParticles = 10;
        q.life = 1;
        change(q);
        return !q.isValid();
    };
    EXPECT_TRUE(broken([](eng::ParticleParam& q) { q.totalParticles = eng::kMaxParticles + 1; }));
    EXPECT_TRUE(broken([](eng::ParticleParam& q) { q.emitterMode = 2; }));
    // A negative duration is accepted only at the default of -1.
    EXPECT_TRUE(broken([](eng::ParticleParam& q) { q.duration = -0.5f; }));
    EXPECT_TRUE(broken([](eng::ParticleParam& q) { q.life = -1; }));
    EXPECT_TRUE(broken([](eng::ParticleParam& q) { q.life = 0; }));
    EXPECT_TRUE(broken([](eng::ParticleParam& q) { q.startColor.g = std::numeric_limits<float>::quiet_NaN(); }));
    // Zero life is refused just above, but passes once an emission rate is given.
    EXPECT_FALSE(broken([](eng::ParticleParam& q) { q.life = 0, q.emissionRate = 100; }));
}
