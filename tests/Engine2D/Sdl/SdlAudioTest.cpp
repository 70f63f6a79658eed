// SDL_mixer output on SDL's dummy and disk drivers, and the silent fallback when no device opens.
#ifdef DOMINOES_WITH_SDL

#include "Engine2D/Sdl/SdlAudio.h"

#include "Engine2D/Log.h"
#include "Engine2D/SilentAudioDevice.h"
#include "support/ScopedSilentAudio.h"
#include "support/ScratchFolder.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>

namespace {

using Engine2D::AudioDevice;
using Engine2D::SdlAudio;
using TestSupport::SquareClip;

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, and the destructor reads it again, so the
    // name must outlive the object. The string literals passed here do.
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        // The old value is copied into a string before setenv runs, because setenv may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            // A variable that was unset before is removed again, since SDL can treat an empty
            // value differently from a missing one.
            unsetenv(_name);
        }
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

bool IsSdl(const std::shared_ptr<AudioDevice>& device) {
    return dynamic_cast<SdlAudio*>(device.get()) != nullptr;
}

// Waits in real time: the mixer runs on SDL's own audio thread.
bool WaitUntilSilent(const AudioDevice& device, AudioDevice::Voice voice, Uint32 limitMs) {
    // A limit of 2000 allows at most 200 polls. The count adds up requested delays, so the real
    // wait can run longer, and a limit of 0 returns false without asking the device.
    for (Uint32 waited = 0; waited < limitMs; waited += 10) {
        if (!device.IsPlaying(voice)) {
            return true;
        }
        SDL_Delay(10);
    }
    return false;
}

TEST(SdlAudioTest, NoDeviceFallsBackToSilenceWithOneLogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    Engine2D::ScopedLogCapture log;
    const auto device = SdlAudio::OpenOrSilent();
    EXPECT_NE(dynamic_cast<Engine2D::SilentAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, "no sound device"), 1u);
    // Together with the count above, this rules out any further log line beside the warning.
    EXPECT_EQ(log->Entries().size(), 1u);
}

TEST(SdlAudioTest, VoicesRunOnChannelsUntilStoppedOrFinished) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const auto device = SdlAudio::OpenOrSilent();
    ASSERT_TRUE(IsSdl(device));

    const auto loop = device->Play(SquareClip("loop", 0.05), {1.0f, 1.0f, true});
    const auto shortOne = device->Play(SquareClip("short", 0.05), {0.5f, 2.0f, false});
    ASSERT_NE(loop, 0u);
    ASSERT_NE(shortOne, 0u);
    EXPECT_NE(loop, shortOne);
    EXPECT_TRUE(device->IsPlaying(loop));

    device->SetVolume(loop, 0.0f);
    EXPECT_TRUE(device->IsPlaying(loop)) << "a muted voice keeps running";
    EXPECT_TRUE(WaitUntilSilent(*device, shortOne, 2000));
    // The short clip has ended by itself by now, while the loop, with a clip of the same length,
    // must have started over.
    EXPECT_TRUE(device->IsPlaying(loop));
    device->Stop(loop);
    EXPECT_FALSE(device->IsPlaying(loop));
    EXPECT_EQ(device->Play(nullptr, {}), 0u);
}

// Plays `clip` at `volume` through the disk driver and returns the bytes it wrote.
std::string RecordOnDisk(const TestSupport::ScratchFolder& folder, float volume) {
    // to_string gives "1.000000" and "0.000000", so the two recordings get separate files.
    const std::filesystem::path file = folder / ("out" + std::to_string(volume) + ".raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    // Both variables must be set before the device opens, because SDL reads them at that point.
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    {
        // The inner block gives up the device before the file is read back, as output still
        // buffered by an open device could be missing from it.
        const auto device = SdlAudio::OpenOrSilent();
        if (!IsSdl(device)) {
            // The empty result makes the caller's assertions on the recording fail.
            return {};
        }
        const auto voice = device->Play(SquareClip("tone", 0.1), {volume, 1.0f, false});
        WaitUntilSilent(*device, voice, 3000);
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SdlAudioTest, DiskOutputCarriesTheClipAtItsVolume) {
    TestSupport::ScratchFolder folder;
    const std::string loud = RecordOnDisk(folder, 1.0f);
    const std::string muted = RecordOnDisk(folder, 0.0f);
    ASSERT_FALSE(loud.empty());
    ASSERT_FALSE(muted.empty());
    EXPECT_NE(loud.find_first_not_of('\0'), std::string::npos) << "the tone was heard";
    // Holds for sample formats whose silence is zero, such as signed 16-bit; an unsigned format
    // would rest at a non-zero byte.
    EXPECT_EQ(muted.find_first_not_of('\0'), std::string::npos) << "volume 0 is silence";
}

} // namespace

#endif
