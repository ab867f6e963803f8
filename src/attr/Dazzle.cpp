/*
 * Builds both field keys from one prefix, reading chance as integer.
 */
#include "attr/Dazzle.h"

#include "attr/AttrLoad.h"
#include "datafile/CRecord.h"

void Dazzle::Load(const CRecord& record, const std::string& key) {
    prob = record.ToInt(key + "_prob");
    time = Globaldef::RecordFloat(record, key + "_time");
}
