/*
 * Converts time stamps, formats durations, looks up reward names and pictures, and makes nonces.
 * Time stamps are plain doubles in seconds since 2000, so the conversions only pass through
 * DateTime. Both public duration formatters end in FormatDuration, which works in 64-bit seconds.
 * The functions keep no state between calls.
 */
#include "core/utils.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/config/boost_type.h"
#include "core/constant.h"
#include "engine/base/crypto.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"

namespace corvessa::Utils {
namespace {

// Each part keeps the sign of its own remainder, and the hours appear only when they are not zero.
// 3725 gives 62 minutes, which wrap to 02, then 05 seconds and 1 hour: 1:02:05.
std::string FormatDuration(std::int64_t seconds) {
    // The sign is outside the padding: -65 gives -01:-05.
    const auto twoDigits = [](std::int64_t part) {
        return fmt::format("{}{:02}", part < 0 ? "-" : "", std::abs(part));
    };
    const std::string withinHour = twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
    const std::int64_t hours = seconds / 3600;
    return hours == 0 ? withinHour : fmt::format("{}:{}", hours, withinHour);
}

}  // namespace

double ConvertToUnixTime(DateTime time) {
    return time.SecondsSince2000();
}

DateTime ConvertFromUnixTime(double timeStamp) {
    return DateTime::FromSecondsSince2000(timeStamp);
}

double Now() {
    return ConvertToUnixTime(Time::Local());
}

double timeCountDownNextDay() {
    const DateTime now = Time::Local();
    // The target is the last second of the day, not midnight, so 23:00:00 gives 3599.
    return now.At(23, 59, 59) - now;
}

std::string TimeStampToText(double timeStamp) {
    return fmt::format("{:.15g}", timeStamp);
}

std::optional<double> TimeStampFromText(std::string_view text) {
    return ParseDouble(ReplaceAll(Trim(text), ",", "."));
}

int GetDays(float totalSeconds) {
    return SaturateToInt(totalSeconds / 86400);
}

int GetHours(float totalSeconds) {
    return SaturateToInt(totalSeconds / 3600);
}

int GetHoursInDay(float totalSeconds) {
    // 90000 seconds are 25 hours, which wrap to 1.
    return GetHours(totalSeconds) % 24;
}

int GetMinutes(float totalSeconds) {
    return SaturateToInt(totalSeconds / 60) % 60;
}

int GetSeconds(float totalSeconds) {
    return SaturateToInt(std::fmod(totalSeconds, 60.f));
}

std::string FormatTimeSecond(int timeSecond) {
    return FormatDuration(timeSecond);
}

std::string FormatTime(int timeMinute) {
    // Widened before the multiplication, since a large count of minutes times 60 would overflow an
    // int.
    return FormatDuration(std::int64_t{timeMinute} * 60);
}

const Sprite* GetSpriteItem(int id) {
    switch (id) {
        case RewardId::COIN: return FindSprite("SpriteItems/coin");
        case RewardId::GEM: return FindSprite("SpriteItems/gem");
        case RewardId::NO_ADS: return FindSprite("SpriteItems/ads");
        default: return FindSprite(fmt::format("SpriteItems/boost_{}", id));
    }
}

Phrase GetNameBoost(int id) {
    switch (id) {
        case RewardId::COIN: return Tr("coin", "Coin");
        case RewardId::GEM: return Tr("gem", "Gem");
        case RewardId::NO_ADS: return Tr("no_ads", "No ADS Full");
        case int(BoostType::MoveSpeed): return Tr("b1", "Super Speed");
        case int(BoostType::WorkSpeed): return Tr("b2", "Time Machine");
        case int(BoostType::DoubleCoin): return Tr("b3", "Coin x2");
        case int(BoostType::Magic): return Tr("b4", "Magic Hat");
        case int(BoostType::Candy): return Tr("b5", "Yummy Candy");
        case int(BoostType::Heart): return Tr("b6", "Unlimited Heart Time");
        default: return {};
    }
}

std::string XOROperator(std::string_view input, std::string_view key) {
    // An empty key would make the modulus below a division by zero.
    if (key.empty()) return std::string(input);
    const std::u16string keyUnits = Utf8ToUtf16(key);
    std::u16string units = Utf8ToUtf16(input);
    // An ASCII key changes only the low seven bits of a unit, so half of a surrogate pair stays
    // the same kind of half and the text survives the trip through UTF-8.
    for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= keyUnits[i % keyUnits.size()];
    return Utf16ToUtf8(units);
}

std::string GenerateRandomString(int length) {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    constexpr std::size_t BYTES_PER_ROUND = 16;
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");

    std::string nonce;
    while (std::ssize(nonce) < length) {
        for (const unsigned char byte : SecureRandomBytes(BYTES_PER_ROUND)) {
            // A byte of 64 or more is dropped, so the rest index the alphabet directly and each
            // character is equally likely. About a quarter pass, some four per round, hence the
            // outer loop.
            if (byte < ALPHABET.size()) nonce += ALPHABET[byte];
        }
    }
    // The last round may overshoot the requested length.
    nonce.resize(std::size_t(length));
    return nonce;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Sha256Hex(rawNonce);
}

}  // namespace corvessa::Utils
