// The game's sounds: background music with its remembered name and the named effects.
#pragma once

#include <string>

class CAudio {
public:
    // The audio of the process; its construction preloads the effects, its end shuts audio down.
    static CAudio& Instance();

    CAudio();
    ~CAudio();
    CAudio(const CAudio&) = delete;
    CAudio& operator=(const CAudio&) = delete;

    // Remembers the music, then plays it if the music switch is on.
    void PlayMusic(const std::string& file, bool loop);
    // The menu music, looping.
    void StartMusic();
    // Stops the background music; the name stays remembered.
    void StopMusic();
    // Off stops the music; on plays the remembered music again, looping, if there is one.
    void TurnMusic(bool on);
    // Pauses the background music.
    void Pause();
    // Resumes the background music.
    void Resume();
    // Plays an effect once if the sound-effect switch is on.
    void PlaySoundFx(const std::string& file);
    // The music started last (empty before any).
    const std::string& GetMusicName() const { return m_music; }

    void ButtonClick() { PlaySoundFx("click.wav"); }
    void Messagebox() { PlaySoundFx("messagebox.wav"); }
    void Machinegun() { PlaySoundFx("machinegun.wav"); }
    void Tank() { PlaySoundFx("tank.wav"); }
    void Missile() { PlaySoundFx("missile.wav"); }
    void Blow() { PlaySoundFx("blow.wav"); }
    void Star() { PlaySoundFx("star.wav"); }
    void Freeze() { PlaySoundFx("freeze.wav"); }
    void Bomb() { PlaySoundFx("bomb.wav"); }
    void Flame() { PlaySoundFx("flame.wav"); }

private:
    std::string m_music;
};
