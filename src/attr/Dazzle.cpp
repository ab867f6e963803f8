#include "attr/Dazzle.h"

#include "datafile/CRecord.h"
#include "attr/AttrLoad.h"

void Dazzle::Load(const CRecord& record, const std::string& key) {
    prob = record.ToInt(key + "_prob");
    time = Globaldef::RecordFloat(record, key + "_time");
}
