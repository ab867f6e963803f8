/*
 * Helpers for reading records: a null one becomes a shared empty record, and numbers are narrowed
 * to float.
 */
#include "attr/AttrLoad.h"

#include "util/Truncate.h"

namespace Globaldef {

const CRecord& RecordOrEmpty(const CRecord* record) {
    static const CRecord empty("");
    return record ? *record : empty;
}

float RecordFloat(const CRecord& record, const std::string& key) { return NarrowToFloat(record.ToDouble(key)); }

}  // namespace Globaldef
