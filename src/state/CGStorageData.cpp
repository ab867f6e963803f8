/*
 * Loads, saves and resets one save slot, leaving the conversion to and from bytes to SlotFile. A
 * path has to be set first: without one Load fails and Save writes nothing. Load passes the file's
 * bytes to LoadImage, and a failure in either ends in LoadFailed, so a refused file leaves a new
 * game rather than half-filled records.
 */
#include "state/CGStorageData.h"

#include "core/WritablePath.h"
#include "engine/FileUtils.h"
#include "state/SlotFile.h"
#include "state/StorePackage.h"

CGStorageData& CGStorageData::Instance() {
    static CGStorageData slot;
    return slot;
}

void CGStorageData::SetFileName(const char* name) { m_path = GetWritableFilePath(name ? name : ""); }

bool CGStorageData::Load(std::string* refused) {
    std::string why;
    const auto bytes = m_path.empty() ? std::nullopt : eng::FileUtils::readPrefix(m_path, SlotFile::kSize, &why);
    if (bytes) {
        if (LoadImage(bytes->data(), bytes->size())) return true;
        why = "not a saved game";
    } else {
        LoadFailed();
    }
    const bool missing = m_path.empty() || !eng::FileUtils::present(m_path, true);
    if (refused) *refused = missing ? std::string() : why;
    return false;
}

bool CGStorageData::LoadImage(const uint8_t* data, size_t size) {
    // Decode writes straight into these records, so the values that Reset leaves alone are copied
    // beforehand.
    const CPurchaseData store = purchase;
    const int32_t reviewPrompt = statistics.reviewPrompt;
    if (SlotFile::Decode(data, size, *this)) {
        // Requests no answer of this build can settle (another edition's packs, stray bytes under
        // the tag) would only take the room of real ones.
        purchase.requests.DropUnlisted(IsPackId);
        return true;
    }
    // What a failed read delivered in part does not outlive it.
    purchase = store;
    statistics.reviewPrompt = reviewPrompt;
    LoadFailed();
    return false;
}

void CGStorageData::LoadFailed() {
    // Reset does not touch purchase, so the requests are cleared separately; the other store
    // fields survive.
    purchase.requests = CPurchaseRequests();
    Reset();
}

bool CGStorageData::Save() {
    if (!m_dirty || m_path.empty()) return false;
    const std::vector<uint8_t> image = SlotFile::Encode(*this);
    if (!SaveWritableFile(m_path, image.data(), image.size())) return false;
    // Cleared only after the write succeeded, so a later Save tries again.
    m_dirty = false;
    return true;
}

void CGStorageData::Reset() {
    const CGStorageData fresh;
    money = fresh.money;
    items = fresh.items;
    equip = fresh.equip;
    battleResult = fresh.battleResult;
    shopItems = fresh.shopItems;
    gameData = fresh.gameData;
    statistics.Reset();
}
