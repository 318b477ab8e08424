/*
 * Drives the audio controller and reads from the driver's recorded plays, loops and vibrations
 * what reached the device. Waiting moves the time on, so lengths and fades are checked just before
 * and just after they should end.
 */
#include "core/audio/audio_controller.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

class Audio : public RuntimeTest {
protected:
    /// Of the one sound that loops, if any does.
    std::optional<float> LoopVolume() const {
        const auto& loops = driver.audio().loops;
        EXPECT_LE(loops.size(), 1);
        return loops.empty() ? std::nullopt : std::optional(loops.begin()->second.volume);
    }

    Ref<AudioController> audio = Instantiate(BuildAudioController);
    const AudioClip hum{.name = "hum", .length = 0.8f};
};

TEST_F(Audio, TheSwitchesStartOnAndSilenceTheirKindAcrossRestarts) {
    EXPECT_TRUE(audio->SFX() && audio->Music() && audio->Vibration());
    audio->PlaySfx(&hum);
    audio->Vibrate();
    audio->SetSFX(false);
    audio->SetMusic(false);
    audio->SetVibration(false);

    driver.Restart();
    // The restart ends the game that the old controller belonged to, so a new one has to be built.
    // It must find the switches off; the counts of 1 below come from before the restart.
    audio = Instantiate(BuildAudioController);
    audio->PlaySfx(&hum);
    audio->PlaySfx(&hum, true, 5);
    audio->PlayMusic(&hum);
    audio->Vibrate();
    EXPECT_EQ(driver.audio().plays["hum"], 1);
    EXPECT_EQ(driver.device().vibrations, 1);
}

TEST_F(Audio, ALoopPlaysForWholeClipLengthsOfRealTime) {
    // Game time stands still from here on, so a loop timed by it would not end.
    Time::SetScale(0);
    // 0.7 seconds do not hold one whole clip of 0.8, so nothing plays.
    audio->PlaySfx(&hum, true, 0.7f);
    EXPECT_FALSE(LoopVolume());
    // Two whole clips fit into 2 seconds, which makes 1.6: the loop is there at 1.55 and gone at
    // 1.65. At volume 0 it still counts as a loop.
    audio->PlaySfx(&hum, true, 2);
    audio->SetSfxVolume(0);
    driver.Wait(1.55);
    EXPECT_EQ(LoopVolume(), 0);
    driver.Wait(0.1);
    EXPECT_FALSE(LoopVolume());
}

TEST_F(Audio, MusicFadesOutAndStopsUnlessItIsSwitchedBackOnInTime) {
    audio->PlayMusic(&hum);
    const float authored = LoopVolume().value();
    audio->SetMusic(false);
    driver.Wait(0.9);
    EXPECT_LT(LoopVolume().value(), authored / 10);
    // Comes before the fade has ended. The music starts a second time at its full volume, and the
    // old fade must not stop it during the next two seconds.
    audio->SetMusic(true);
    driver.Wait(2);
    EXPECT_EQ(LoopVolume(), authored);
    EXPECT_EQ(driver.audio().plays["hum"], 2);

    audio->SetMusic(false);
    driver.Wait(1);
    EXPECT_FALSE(LoopVolume());
}

}  // namespace
}  // namespace corvessa
