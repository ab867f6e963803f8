/*
 * Deletes a slot without losing its unanswered purchase requests: DeleteSlotFile leaves a marked
 * game holding them, and TakeOverDeletedSlot moves them, with money credited meanwhile, into the
 * next game.
 */
#include "screens/SlotDelete.h"

#include <cstdio>

#include "state/CGStorageData.h"

bool DeleteSlotFile(const std::string& path) {
    const CGStorageData& open = CGStorageData::Instance();
    CGStorageData slot;
    slot.SetFullFileName(path.c_str());
    slot.Load();  // a slot that does not load has nothing waiting
    // For the open slot the requests in memory count, as the file may lag behind them.
    const CPurchaseRequests& waiting = open.GetPath() == path ? open.purchase.requests : slot.purchase.requests;
    if (waiting.Empty()) return std::remove(path.c_str()) == 0;
    CGStorageData kept;
    kept.SetFullFileName(path.c_str());
    kept.purchase.requests = waiting;
    kept.purchase.deleted = CPurchaseData::kDeleted;
    return kept.SetDirty(true);
}

// Must run before the game is saved, which overwrites the file read here.
void TakeOverDeletedSlot(CGStorageData& game) {
    CGStorageData there;
    there.SetFullFileName(game.GetPath().c_str());
    if (!there.Load() || !there.IsDeleted()) return;
    game.purchase.requests = there.purchase.requests;
    game.money.AddGold(there.money.gold);
    game.money.AddJewel(there.money.jewel);
    if (there.purchase.purchased) game.purchase.purchased = 1;
}
