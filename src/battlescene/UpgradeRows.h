// The compared figures of the upgrade dialog: colours, value texts and the special-effect rows.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "rules/SoliderInfo.h"

namespace UpgradeRows {

const eng::Color3 kWhite{255, 255, 255}, kGreen{0, 255, 0}, kRed{255, 0, 0};
// How far two float figures must lie apart to differ.
constexpr double kFloatEpsilon = 1e-9;

// Green when |shown| exceeds |current| by more than epsilon, red when it falls short by more, else white.
eng::Color3 Compare(double current, double shown, double epsilon = 0);
// The burn's damage over its whole time, truncated.
int BurnDamage(const Poison& burn);
// An int figure as the dialog writes it ("%d").
std::string IntText(int value);
// A float figure as the dialog writes it ("%.2f").
std::string FloatText(float value);

// One special-effect row of the shown level, coloured against the current level.
struct ExtraRow {
    std::string text;
    eng::Color3 colour;
};
// The burn, slow, critical, splash and freeze rows that the shown level has, in that order.
std::vector<ExtraRow> Extras(const Globaldef::SoliderInfo& current, const Globaldef::SoliderInfo& shown);
// The name row: the shown level's name and the current level's tier in brackets.
std::string NameText(const Globaldef::SoliderInfo& shown, int currentLevel);

}  // namespace UpgradeRows
