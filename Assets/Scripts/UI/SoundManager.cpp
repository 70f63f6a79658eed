// The sound manager: one instance, its two players, and volumes taken from the stored settings.
#include "UI/SoundManager.h"

#include "Data/Prefs.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/SceneGraph.h"

// Keeps one sound object across scenes and plays clips through two audio sources, one for effects
// and one for music. Awake has to run first, since it creates both sources; until then play
// requests and volume updates do nothing. The named effect methods all go through PlaySingle and
// so share one source, while music goes through PlayBackground. A duplicate leaves Awake before it
// takes the instance or creates sources.
void SoundManager::Awake() {
    Engine2D::GameObject* object = GetGameObject();
    if (instance != nullptr && instance != this) {
        object->Graph().Destroy(object);
        return;
    }
    instance = this;
    object->Graph().DontDestroyOnLoad(object);
    efxSource = object->AddComponent<Engine2D::AudioSource>();
    musicSource = object->AddComponent<Engine2D::AudioSource>();
    musicSource->SetLoop(true);
    // The stored settings hold from the first sound, also on a run that skips the menu.
    UpdateVolume();
}

void SoundManager::OnDestroy() {
    // A duplicate being destroyed also arrives here, and it must not clear the pointer to the
    // instance that stays.
    if (instance == this) {
        instance = nullptr;
    }
}

void SoundManager::PlaySingle(Clip clip) {
    if (efxSource == nullptr) {
        return;
    }
    efxSource->SetClip(std::move(clip));
    efxSource->Play();
}

void SoundManager::PlaySoundClick() {
    PlaySingle(click);
}

void SoundManager::PlayMusicShuffleDomino() {
    PlaySingle(shuffleSound);
}

void SoundManager::PlaySoundDominoOnTable() {
    PlaySingle(dominoOnTable);
}

void SoundManager::PlaySoundGetDomino() {
    PlaySingle(getDomino);
}

void SoundManager::PlayLuckyDomino() {
    PlaySingle(luckyDominoClip);
}

void SoundManager::PlayEndRoundDialog() {
    PlaySingle(endRoundClip);
}

void SoundManager::PlayResultDialog() {
    PlaySingle(resultClip);
}

void SoundManager::PlaySumAllFives() {
    PlaySingle(sumAllFives);
}

// Does not touch the volume, so after StopBackground the music remains silent until UpdateVolume
// restores it.
void SoundManager::PlayBackground() {
    if (musicSource == nullptr) {
        return;
    }
    musicSource->SetClip(background);
    musicSource->Play();
}

void SoundManager::StopBackground() {
    if (musicSource != nullptr) {
        musicSource->SetVolume(0.0f);
    }
}

// The settings are read only when this runs, so a changed setting is not heard until the next
// call. It also undoes the mute of StopBackground when music is on.
void SoundManager::UpdateVolume() {
    const Engine2D::KeyValueStore& store = Engine2D::KeyValueStore::Current();
    if (musicSource != nullptr) {
        musicSource->SetVolume(store.GetInt(Prefs::music, 1) == 1 ? 1.0f : 0.0f);
    }
    if (efxSource != nullptr) {
        efxSource->SetVolume(store.GetInt(Prefs::sound, 1) == 1 ? 1.0f : 0.0f);
    }
}

void SoundManager::SetClickClip(Clip clip) {
    click = std::move(clip);
    // Plays from the member because the parameter has just been moved from.
    PlaySingle(click);
}

void SoundManager::SetBackgroundClip(Clip clip) {
    background = std::move(clip);
    PlayBackground();
}

// Only fills the members and starts nothing: a source keeps the clip it already has until the next
// play call hands it a new one.
void SoundManager::LoadDefaultClips() {
    using Engine2D::AudioClip;
    click = AudioClip::Load("Sound/click");
    luckyDominoClip = AudioClip::Load("Sound/lucky_domino");
    endRoundClip = AudioClip::Load("Sound/end_round");
    resultClip = AudioClip::Load("Sound/result");
    sumAllFives = AudioClip::Load("Sound/sum_all_fives");
    shuffleSound = AudioClip::Load("Sound/shuffle");
    dominoOnTable = AudioClip::Load("Sound/domino_on_table");
    getDomino = AudioClip::Load("Sound/get_domino");
    background = AudioClip::Load("Sound/MusicBG2");
}
