// Reading attributes from a table record.
#pragma once

#include <string>

#include "datafile/CRecord.h"

namespace Globaldef {

// The record itself, or an empty record standing for one whose every key is missing.
const CRecord& RecordOrEmpty(const CRecord* record);
// The key's number by text-to-double conversion, narrowed to float.
float RecordFloat(const CRecord& record, const std::string& key);

}  // namespace Globaldef
