#include "state/Entry.h"

#include <algorithm>

#include "core/Design.h"
#include "datafile/CRecord.h"

namespace {

// A cell read from a table lies on a map: 0 up to the largest map's last cell.
int OnMap(int cell) { return std::clamp(cell, 0, kMaxMapSide - 1); }

}  // namespace

void Entry::Load(const CRecord* record) {
    if (!record) return;
    record->ToInt("from", fromX, fromY);
    record->ToInt("to", toX, toY);
    fromX = OnMap(fromX), fromY = OnMap(fromY), toX = OnMap(toX), toY = OnMap(toY);
    fly = record->ToString("fly") == "true";
}
