#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/storage/localization.h"

namespace corvessa {

struct Sprite;

/// Small helpers that every part of the game shares.
namespace Utils {

// A time stamp counts the seconds from 2000-01-01 00:00 to a reading of the local clock, whatever its time zone.

double ConvertToUnixTime(DateTime time);
DateTime ConvertFromUnixTime(double timeStamp);
/// The time stamp of this moment.
double Now();
/// The seconds from now to 23:59:59.
double timeCountDownNextDay();

/// For a text preference: up to 15 significant digits and a decimal point, in every locale.
std::string TimeStampToText(double timeStamp);
/// Takes a decimal point or a decimal comma.
std::optional<double> TimeStampFromText(std::string_view text);

// The parts of a duration, truncated toward zero.

int GetDays(float totalSeconds);
/// Not wrapped at 24.
int GetHours(float totalSeconds);
int GetHoursInDay(float totalSeconds);
int GetMinutes(float totalSeconds);
int GetSeconds(float totalSeconds);

/// As 01:05, or from an hour on as 1:02:05.
std::string FormatTimeSecond(int timeSecond);
/// Likewise, for a duration in minutes.
std::string FormatTime(int timeMinute);

/// The picture of a reward item id.
const Sprite* GetSpriteItem(int id);
/// The name of a reward item id; empty for one that has none.
Phrase GetNameBoost(int id);

/// Combines each UTF-16 code unit with one of the repeated key. With an ASCII key it is its own inverse.
std::string XOROperator(std::string_view input, std::string_view key);

/// A nonce from the secure generator. Throws when `length` is not positive.
std::string GenerateRandomString(int length);
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

}  // namespace Utils
}  // namespace corvessa
