/*
 * Keeps two switches in memory and mirrors them to a file as two bytes. SetFileName must come
 * before Load or Save, which otherwise return false without touching the disk.
 */
#include "core/CGOptions.h"

#include "core/CAudio.h"
#include "core/WritablePath.h"
#include "engine/FileUtils.h"

namespace {
}  // namespace

CGOptions& CGOptions::Instance() {
    static CGOptions options;
    return options;
}

void CGOptions::SetFileName(const std::string& name) { m_path = GetWritableFilePath(name); }

bool CGOptions::Load() {
    const auto bytes = m_path.empty() ? std::nullopt : eng::FileUtils::readPrefix(m_path, 2);
    if (!bytes || bytes->size() != 2) {
        m_music = 1;
        m_soundFx = 1;
        return false;
    }
    m_music = (*bytes)[0];
    m_soundFx = (*bytes)[1];
    return true;
}

bool CGOptions::Save() {
    // Until a toggle sets m_dirty, there is nothing new to write, so the existing file stays as it
    // is.
    if (!m_dirty || m_path.empty()) return false;
    const uint8_t bytes[2] = {m_music, m_soundFx};
    return SaveWritableFile(m_path, bytes, sizeof bytes);
}

void CGOptions::ToggleMusic() {
    m_music ^= 1;
    m_dirty = 1;
    CAudio::Instance().TurnMusic(m_music != 0);
}

void CGOptions::ToggleSoundFx() {
    m_soundFx ^= 1;
    m_dirty = 1;
}
