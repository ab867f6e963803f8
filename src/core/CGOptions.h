// The player's music and sound-effect switches, kept in a two-byte file.
#pragma once

#include <cstdint>
#include <string>

class CGOptions {
public:
    // The options of the process (both on, not dirty, no path until SetFileName).
    static CGOptions& Instance();

    // The file is the name in the writable directory.
    void SetFileName(const std::string& name);
    // Reads music then sound effects; false (both on) when the file is missing or short.
    bool Load();
    // Writes both bytes when a switch was toggled and a path is set; false otherwise or on failure.
    bool Save();
    // The music switch; non-zero is on.
    uint8_t GetMusic() const { return m_music; }
    // The sound-effect switch; non-zero is on.
    uint8_t GetSoundFx() const { return m_soundFx; }
    // Flips music, marks dirty and turns the background music off or back on.
    void ToggleMusic();
    // Flips sound effects and marks dirty.
    void ToggleSoundFx();
    // The full path of the file (empty until SetFileName).
    const std::string& GetPath() const { return m_path; }

private:
    uint8_t m_music = 1;
    uint8_t m_soundFx = 1;
    uint8_t m_dirty = 0;
    std::string m_path;
};
