// Reading one wave group from a record of a battle data file.
#pragma once

#include "battlemodel/GroupInfo.h"

class CRecord;

// The group of record, unscaled; entry is clamped to 0 .. entryCount.
GroupInfo ReadGroup(const CRecord& record, int entryCount);
