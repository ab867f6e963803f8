/*
 * Passes music and effects to the engine's audio only while the matching switch in CGOptions is
 * on, and remembers the music's name so that it can be started again.
 */
#include "core/CAudio.h"

#include "core/CGOptions.h"
#include "engine/Audio.h"

CAudio& CAudio::Instance() {
    static CAudio audio;
    return audio;
}

CAudio::CAudio() {
    for (const char* effect :
         {"click.wav", "flame.wav", "machinegun.wav", "messagebox.wav", "tank.wav", "star.wav", "blow.wav"})
        eng::Audio::shared().preloadEffect(effect);
}

CAudio::~CAudio() { eng::Audio::shared().shutdown(); }

void CAudio::PlayMusic(const std::string& file, bool loop) {
    // Stored before the switch is tested, so music requested while it is off can still be started
    // by TurnMusic(true).
    m_music = file;
    if (CGOptions::Instance().GetMusic()) eng::Audio::shared().playMusic(file, loop);
}

void CAudio::StartMusic() { PlayMusic("startmusic.wav", true); }

void CAudio::StopMusic() { eng::Audio::shared().stopMusic(); }

// PlayMusic tests the option again, so the option must be on before this is called with true.
void CAudio::TurnMusic(bool on) {
    if (!on)
        StopMusic();
    else if (!m_music.empty())
        PlayMusic(m_music, true);
}

void CAudio::Pause() { eng::Audio::shared().pauseMusic(); }

void CAudio::Resume() { eng::Audio::shared().resumeMusic(); }

void CAudio::PlaySoundFx(const std::string& file) {
    if (CGOptions::Instance().GetSoundFx()) eng::Audio::shared().playEffect(file);
}
