// The game's one effects channel and one music channel, each on or off by the player's "sound" and
// "music" settings; the single instance lives through every scene.
#pragma once

#include "Engine2D/AudioClip.h"
#include "Engine2D/AudioSource.h"
#include "Engine2D/Component.h"

#include <memory>

class SoundManager : public Engine2D::Component {
public:
    using Clip = std::shared_ptr<const Engine2D::AudioClip>;

    // Sets the effects player's clip and plays it from the start, cutting off an effect still playing.
    void PlaySingle(Clip clip);
    void PlaySoundClick();
    void PlayMusicShuffleDomino();
    void PlaySoundDominoOnTable();
    void PlaySoundGetDomino();
    void PlayLuckyDomino();
    void PlayEndRoundDialog();
    void PlayResultDialog();
    void PlaySumAllFives();
    // Starts `background` on the music player.
    void PlayBackground();
    // Mutes the music player; the music keeps running so it can come back where it is.
    void StopBackground();
    // Each player at full volume when its setting reads 1 (the default), silent otherwise.
    void UpdateVolume();

    const Clip& ClickClip() const { return click; }
    // Also plays it.
    void SetClickClip(Clip clip);
    const Clip& BackgroundClip() const { return background; }
    // Also starts it as the music.
    void SetBackgroundClip(Clip clip);

    // Loads every clip from the generated sounds under "Sound/"; a missing one stays null and is silent.
    void LoadDefaultClips();

    // Both created on this object when it wakes; the effects player plays once, the music player loops.
    Engine2D::AudioSource* efxSource = nullptr;
    Engine2D::AudioSource* musicSource = nullptr;
    static inline SoundManager* instance = nullptr;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

    Clip click;
    Clip luckyDominoClip;
    Clip endRoundClip;
    Clip resultClip;
    Clip sumAllFives;
    Clip shuffleSound;
    Clip dominoOnTable;
    Clip getDomino;
    Clip background;

protected:
    // The first instance stays and survives scene loads; a later one removes its own object.
    void Awake() override;
    void OnDestroy() override;
};
