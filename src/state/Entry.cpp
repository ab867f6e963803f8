#include "state/Entry.h"

#include "datafile/CRecord.h"

void Entry::Load(const CRecord* record) {
    if (!record) return;
    record->ToInt("from", fromX, fromY);
    record->ToInt("to", toX, toY);
    fly = record->ToString("fly") == "true";
}
