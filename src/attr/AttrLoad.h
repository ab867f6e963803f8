// Reading attributes from a table record.
#pragma once

#include <string>

#include "datafile/CRecord.h"

namespace Globaldef {

// The record itself, or an empty record standing for one whose every key is missing.
const CRecord& RecordOrEmpty(const CRecord* record);
// The key's number by text-to-double conversion, narrowed to float.
float RecordFloat(const CRecord& record, const std::string& key);
// The key's integer kept to lo..hi.
int RecordInt(const CRecord& record, const std::string& key, int lo, int hi);
// The key's number as float kept to lo..hi; a value that is not a number reads as lo.
float RecordFloat(const CRecord& record, const std::string& key, float lo, float hi);

}  // namespace Globaldef
