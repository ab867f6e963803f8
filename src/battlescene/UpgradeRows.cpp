/*
 * Turns two level records of a soldier into display texts and colours. A row's presence and text
 * come from the shown level alone, while its colour comes from Compare against the same figure of
 * the current level. Nothing is kept between calls.
 */
#include "battlescene/UpgradeRows.h"

#include <cmath>

#include "battlescene/SoliderLevels.h"
#include "ui/Help.h"

namespace UpgradeRows {

int BurnDamage(const Poison& burn) { return static_cast<int>(static_cast<float>(burn.value) * burn.time); }

eng::Color3 Compare(double current, double shown, double epsilon) {
    // Magnitudes are compared, so a change from -10 to -20 is a gain of 10 and turns green.
    const double gain = std::fabs(shown) - std::fabs(current);
    if (gain > epsilon) return kGreen;
    if (gain < -epsilon) return kRed;
    return kWhite;
}

std::string IntText(int value) { return Help::Format("%d", value); }

std::string FloatText(float value) { return Help::Format("%.2f", static_cast<double>(value)); }

std::vector<ExtraRow> Extras(const Globaldef::SoliderInfo& current, const Globaldef::SoliderInfo& shown) {
    const Item& c = current.bonus;
    const Item& s = shown.bonus;
    std::vector<ExtraRow> rows;
    // The colour weighs chance times damage, so a lower chance can still be green: 20% of 30 (600)
    // beats 30% of 10 (300).
    if (s.poison.prob > 0)
        rows.push_back({"BURN " + Help::ToStr(BurnDamage(s.poison)) + " " + Help::ToStr(s.poison.prob) + "%",
                        Compare(static_cast<double>(c.poison.prob) * BurnDamage(c.poison),
                                static_cast<double>(s.poison.prob) * BurnDamage(s.poison))});
    // These products are floats, so the epsilon keeps a tiny rounding difference white.
    if (s.monster_speed.prob > 0)
        rows.push_back({"SLOW DOWN " + Help::ToStr(static_cast<float>(s.monster_speed.value)) + " " +
                            Help::ToStr(s.monster_speed.prob) + "%",
                        Compare(static_cast<float>(c.monster_speed.prob) * static_cast<float>(c.monster_speed.value),
                                static_cast<float>(s.monster_speed.prob) * static_cast<float>(s.monster_speed.value),
                                kFloatEpsilon)});
    if (shown.critical > 0)
        rows.push_back({"CRITICAL " + Help::ToStr(shown.critical), Compare(current.critical, shown.critical)});
    // Both sides are truncated before comparing, so the colour agrees with the printed figure:
    // going from 2.2 to 2.8 reads "SPLASH 2" in white.
    if (s.splash.value > 1.0f) {
        const int splash = static_cast<int>(s.splash.value);
        rows.push_back({"SPLASH " + Help::ToStr(splash), Compare(static_cast<int>(c.splash.value), splash)});
    }
    if (s.dazzle.prob > 0)
        rows.push_back({"FREEZE " + Help::ToStr(s.dazzle.time) + " " + Help::ToStr(s.dazzle.prob) + "%",
                        Compare(static_cast<float>(c.dazzle.prob) * c.dazzle.time,
                                static_cast<float>(s.dazzle.prob) * s.dazzle.time, kFloatEpsilon)});
    return rows;
}

std::string NameText(const Globaldef::SoliderInfo& shown, int currentLevel) {
    return shown.name + " (" + Help::ToStr(SoliderLevels::Tier(currentLevel)) + ")";
}

}  // namespace UpgradeRows
