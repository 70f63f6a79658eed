// SDL_mixer behind the audio device: opening with a silent fallback, clip conversion and channel voices.
#include "Engine2D/Sdl/SdlAudio.h"

#include "Engine2D/Log.h"
#include "Engine2D/SilentAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine2D {

namespace {

// Converted clips kept for reuse; enough for every sound the game has at two or three pitches.
constexpr std::size_t CacheLimit = 48;
// Sample frames per mixing buffer: at 44100 Hz, 1024 of them last about 23 ms, which adds to the
// delay before a new sound is heard.
constexpr int ChunkSamples = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(AudioDevice::ClampVolume(volume) * MIX_MAX_VOLUME));
}

} // namespace

std::shared_ptr<AudioDevice> SdlAudio::OpenOrSilent() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        return std::make_shared<SilentAudioDevice>();
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, ChunkSamples) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + Mix_GetError() + "); playing silently");
        // The subsystem did start, so it is shut down again here; on success the destructor does
        // that.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<SilentAudioDevice>();
    }
    Format format;
    int rate = 0;
    int channels = 0;
    // The device may have opened with other values than those asked for, and clips must be
    // converted to what it really plays.
    Mix_QuerySpec(&rate, &format.format, &channels);
    format.rate = rate;
    format.channels = channels;
    // Channel numbers index _channelVoices, so the mixer gets exactly as many channels as that
    // vector has slots.
    Mix_AllocateChannels(ChannelCount);
    return std::shared_ptr<AudioDevice>(new SdlAudio(format));
}

SdlAudio::SdlAudio(Format format)
    : _format(format), _channelVoices(static_cast<std::size_t>(ChannelCount), 0) {}

SdlAudio::~SdlAudio() {
    // Playback stops first because the channels read samples held by the cache entries; the mixer
    // closes only after their chunks are freed.
    Mix_HaltChannel(-1);
    for (Converted& entry : _cache) {
        Mix_FreeChunk(entry.chunk);
    }
    _cache.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice SdlAudio::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (clip == nullptr || clip->FrameCount() == 0) {
        return 0;
    }
    Mix_Chunk* chunk = ChunkFor(clip, ClampPitch(settings.pitch));
    if (chunk == nullptr) {
        return 0;
    }
    // Channel -1 asks for the first free one, and a loop count of -1 repeats until the voice is
    // stopped.
    const int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    if (channel < 0 || channel >= ChannelCount) {
        Log::Warning("Audio: every channel is busy; " + clip->Name() + " not played");
        return 0;
    }
    Mix_Volume(channel, MixerVolume(settings.volume));
    // Numbering starts at 1, leaving 0 to mean that nothing was played.
    const Voice voice = _nextVoice++;
    _channelVoices[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlAudio::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        _channelVoices[static_cast<std::size_t>(channel)] = 0;
    }
}

void SdlAudio::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

bool SdlAudio::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

// A slot keeps its voice when a clip ends by itself, so a match counts only while the channel
// still plays. A finished or replaced voice gives -1, which turns Stop and SetVolume into no-ops.
int SdlAudio::ChannelOf(Voice voice) const {
    if (voice == 0) {
        return -1;
    }
    const auto found = std::ranges::find(_channelVoices, voice);
    if (found == _channelVoices.end()) {
        return -1;
    }
    const int channel = static_cast<int>(found - _channelVoices.begin());
    return Mix_Playing(channel) != 0 ? channel : -1;
}

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    const auto cached = std::ranges::find_if(
        _cache, [&](const Converted& entry) { return entry.clip == clip && entry.pitch == pitch; });
    if (cached != _cache.end()) {
        // Splicing relinks the node without copying it, so `cached` stays valid.
        _cache.splice(_cache.begin(), _cache, cached);
        return cached->chunk;
    }
    // Claiming a higher source rate plays the samples faster: pitch and speed rise together.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->SampleRate() * pitch)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), sourceRate,
                          _format.format, static_cast<Uint8>(_format.channels), _format.rate) < 0) {
        Log::Warning("Audio: cannot convert " + clip->Name() + ": " + SDL_GetError());
        return nullptr;
    }
    Converted entry{clip, pitch, {}, nullptr};
    const std::size_t sourceBytes = clip->Samples().size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate stage, len_mult
    // times the source.
    entry.bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(entry.bytes.data(), clip->Samples().data(), sourceBytes);
    cvt.buf = entry.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Audio: cannot convert " + clip->Name() + ": " + SDL_GetError());
        return nullptr;
    }
    // Only a conversion that ran fills in len_cvt; otherwise the source size stands.
    entry.bytes.resize(cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : sourceBytes);
    // The chunk points at these bytes instead of copying them, so they must stay with it and not
    // be resized from here on.
    entry.chunk = Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size()));
    if (entry.chunk == nullptr) {
        Log::Warning("Audio: cannot load " + clip->Name() + ": " + Mix_GetError());
        return nullptr;
    }
    // Moving the vector hands over its buffer, so the chunk's pointer into it remains good.
    _cache.push_front(std::move(entry));
    TrimCache();
    return _cache.front().chunk;
}

// Walks from the least recently used end and passes over chunks still playing. At most 16 channels
// play and the limit is 48, so the walk ends before it reaches the entry just put in front, which
// is not playing yet.
void SdlAudio::TrimCache() {
    for (auto entry = _cache.end(); _cache.size() > CacheLimit && entry != _cache.begin();) {
        --entry;
        if (!ChunkInUse(entry->chunk)) {
            Mix_FreeChunk(entry->chunk);
            entry = _cache.erase(entry);
        }
    }
}

bool SdlAudio::ChunkInUse(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // Mix_GetChunk can still name a channel's last chunk after it has finished, so the channel
        // must also be playing.
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) {
            return true;
        }
    }
    return false;
}

} // namespace Engine2D
