/*
 * Shows rewards flying to the bar and prices being paid. The methods for rewards launch a Flight
 * made by FlightOf, and those for an amount also start the label's count after a delay, without
 * touching the balance. The methods for prices start the count and then change the balance
 * themselves.
 */
#include "core/audio/audio_controller.h"
#include "core/save/data_controller.h"
#include "engine/base/saturate.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

constexpr int HANDFUL = 5, UNLIMITED_HEARTS = 10;
// Seconds added per prop on a leg. The fifth coin of a handful takes 0.5 + 4 × 0.06 = 0.74 s each
// way and lands at 1.48 s, the first at 1 s.
constexpr float STAGGER = 0.06f;
/// A label starts to count up when the first prop lands.
constexpr float COUNT_DELAY = 1;

constexpr Leg Outward(TimeBase clock) {
    return {{.seconds = 0.5f, .ease = Ease::OutStrong, .clock = clock}, STAGGER};
}

constexpr Leg Homeward(TimeBase clock) {
    return {{.seconds = 0.5f, .ease = Ease::InOut, .clock = clock}, STAGGER};
}

}  // namespace

Flight CurrencyState::FlightOf(const Template& prop, int count, Ref<Object> icon, const AudioClip* sound) const {
    return {.layer = flightLayer, .prop = prop, .count = count, .icon = icon, .burst = coinAddEffect, .sound = sound};
}

void CurrencyState::IncreaseCoinEffect(Vec2 spawnPos, int totalCoin) const {
    AudioController::Instance()->PlaySfx(rewardClip);
    FlightOf(coinProp, HANDFUL, coinIcon, increaseResourceClip)
        .Scatter(spawnPos, Outward(TimeBase::Real), Homeward(TimeBase::Real));
    coinCount->Count(totalCoin, COUNT_DELAY);
}

void CurrencyState::IncreaseCoinCurveEffect(Vec2 spawnPos, int totalCoin, int splitNumber, Spline curve) const {
    Flight flight = FlightOf(coinProp, splitNumber, coinIcon, increaseResourceClip);
    flight.burstSeconds = 1;
    flight.Stream(spawnPos, std::move(curve));
    coinCount->Count(totalCoin, COUNT_DELAY);
}

void CurrencyState::IncreaseGemEffect(Vec2 spawnPos, int amount) const {
    // 3 gems fly as three props and 50 as five, while the label counts the full amount.
    FlightOf(gemProp, std::min(amount, HANDFUL), gemIcon)
        .Scatter(spawnPos, Outward(TimeBase::Game), Homeward(TimeBase::Real));
    gemCount->Count(amount, COUNT_DELAY);
}

void CurrencyState::IncreaseHeartEffect(Vec2 spawnPos, int amount) const {
    FlightOf(heartProp, amount, heartIcon).Scatter(spawnPos, Outward(TimeBase::Game), Homeward(TimeBase::Game));
    heartCount->Count(amount, COUNT_DELAY);
}

void CurrencyState::UnlimitedHeartEffect(Vec2 spawnPos) const {
    constexpr Timing DASH{.seconds = 0.25f, .ease = Ease::In};
    // Without a stagger on the way out, all ten spread together; the first lands after 0.5 s, the
    // last after 0.25 + 0.25 + 9 × 0.06 = 1.04 s.
    FlightOf(heartUnlimitedProp, UNLIMITED_HEARTS, heartIcon).Scatter(spawnPos, {DASH}, {DASH, STAGGER});
}

void CurrencyState::DecreaseCoinEffect(int amount) const {
    // Must come before AddCoin: the count starts from the old number and then follows the balance
    // down. The other way round, an idle label would jump to the new number. Nothing is expected
    // on top, hence 0.
    coinCount->Count(0);
    DataController::Instance()->AddCoin(SaturatingSubtract(0, amount));
}

void CurrencyState::DecreaseGemEffect(int amount) const {
    gemCount->Count(0);
    DataController::Instance()->AddGem(SaturatingSubtract(0, amount));
}

}  // namespace corvessa
