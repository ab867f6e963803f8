/*
 * Reads a value and percent pair from a record and writes it as signed text lines.
 */
#include "attr/Unit.h"

#include "attr/AttrLoad.h"
#include "attr/NumberText.h"

namespace {

// One signed line: "+" for a positive number, the number's own sign otherwise.
std::string SignedLine(float v, const char* unit, const std::string& label) {
    std::string line = v > 0 ? "+" : "";
    return line + Globaldef::NumberText(v) + unit + label + "\n";
}

}  // namespace

std::string Unit::GetDescribe(const std::string& label, int* counter) const {
    std::string text;
    // Value 5 and percent 10 under "range" give "+5 range" and "+10% range"; a zero part is left
    // out, so SignedLine gets no zero from here.
    if (value != 0) text += SignedLine(value, " ", label);
    if (percent != 0) text += SignedLine(percent, "% ", label);
    if (counter && (value != 0 || percent != 0)) ++*counter;
    return text;
}

void Unit::Load(const CRecord& record, const std::string& key) {
    value = Globaldef::RecordFloat(record, key);
    percent = Globaldef::RecordFloat(record, key + "_pc");
}
