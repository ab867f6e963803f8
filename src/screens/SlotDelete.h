// Deleting a slot's game without deleting what the platform may still charge for it.
#pragma once

#include <string>

class CGStorageData;

// Deletes the slot file at path. When purchase requests wait in it (in the open save's memory when
// the slot is open), the file is replaced by a new game marked deleted that keeps only them, so
// that their answers are credited to the game made next in that slot; otherwise it is removed.
// False when the file could not be replaced or removed (it stays as it was).
bool DeleteSlotFile(const std::string& path);

// Gives a game about to be written over its slot file what a deleted game there holds: the
// requests still waiting and the money their answers brought since the delete.
void TakeOverDeletedSlot(CGStorageData& game);
