/*
 * Reads single attributes from a table record, narrowing or clamping each number to what its
 * caller can hold.
 */
#include "attr/AttrLoad.h"

#include <algorithm>

#include "util/Truncate.h"

namespace Globaldef {

const CRecord& RecordOrEmpty(const CRecord* record) {
    // Static, so the returned reference outlives the call.
    static const CRecord empty("");
    return record ? *record : empty;
}

float RecordFloat(const CRecord& record, const std::string& key) { return NarrowToFloat(record.ToDouble(key)); }

int RecordInt(const CRecord& record, const std::string& key, int lo, int hi) {
    return std::clamp(record.ToInt(key), lo, hi);
}

float RecordFloat(const CRecord& record, const std::string& key, float lo, float hi) {
    const double v = record.ToDouble(key);
    // Negated so that NaN, which fails every comparison, also gives lo.
    if (!(v >= lo)) return lo;
    return v > hi ? hi : static_cast<float>(v);
}

}  // namespace Globaldef
