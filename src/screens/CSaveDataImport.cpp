// The save-slot screen's import of the free edition's slots.
#include "core/Adapt.h"
#include "core/CAudio.h"
#include "core/WritablePath.h"
#include "screens/CSaveDataMenuItem.h"
#include "screens/CSaveDataScene.h"
#include "screens/FreeEdition.h"
#include "screens/SlotDelete.h"
#include "state/CGStorageData.h"
#include "state/SlotFile.h"

namespace {

constexpr unsigned char kDimAlpha = 128;
constexpr int kTextSize = 25;

}  // namespace

// Own slots are checked first, and one that loads and is not deleted ends the check. Otherwise the
// first free-edition slot found opens the single box: with only slot 2 there, slot 1 is skipped
// and the return at slot 2 ends the search.
void CSaveDataScene::CheckNeedImport() {
    for (int slot = 1; slot <= kSlots; ++slot)
        if (IsExist(GetWritableFilePath(SlotFile::FileName(slot)).c_str())) return;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!IsExist(GetLiteFileName(SlotFile::FileName(slot).c_str()).c_str())) continue;
        m_box.reset();
        m_box = std::make_unique<SaveBox>("messagebox", this, SaveBoxCallback(this, &CSaveDataScene::OnImportClick),
                                          "ok", "cancel", kDimAlpha);
        m_box->AddLabel("Are you want to import\nsave record from \nfree version?", AdaptPoint({150, 120}), false,
                        kTextSize);
        return;
    }
}

// Decides by loading into a local object, so a file that is present but does not load, or is
// marked deleted, counts as absent.
bool CSaveDataScene::IsExist(const char* path) const {
    CGStorageData save;
    save.SetFullFileName(path);
    return save.Load() && !save.IsDeleted();
}

std::string CSaveDataScene::GetLiteFileName(const char* name) const {
    const std::string& dir = GetFreeEditionDir();
    return dir.empty() ? std::string() : dir + (name ? name : "");
}

bool CSaveDataScene::Import(const char* name) const {
    CGStorageData save;
    save.SetFullFileName(GetLiteFileName(name).c_str());
    if (!save.Load()) return false;
    save.purchase.reviewRewarded = 0;
    save.statistics.reviewPrompt = 0;
    // The free edition's requests are answered to the free edition, never here.
    save.purchase.requests = CPurchaseRequests();
    save.purchase.deleted = 0;
    // Until here the object's path is the free edition's file. It is pointed at the own slot
    // before SetDirty, so that the write lands there and not in the source.
    save.SetFileName(name);
    TakeOverDeletedSlot(save);
    return save.SetDirty(true);
}

void CSaveDataScene::OnImportClick(void*, int button) {
    CAudio::Instance().ButtonClick();
    if (button != 1) return;
    // Each slot is tried by itself: a failed import skips only that button's refresh, and the loop
    // goes on.
    for (int i = 0; i < kSlots; ++i)
        if (Import(SlotFile::FileName(i + 1).c_str())) m_slots[i]->FillData();
}
