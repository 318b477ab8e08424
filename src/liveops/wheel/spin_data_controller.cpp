/*
 * Loads the wheel's prizes at start-up and keeps the day's spin count in the preferences.
 * OnRegistered has to run first: it fills spinPacks, which PackAt serves by sector, and resets the
 * count on a new day. The counter and price functions are static and need no instance.
 */
#include "liveops/wheel/spin_data_controller.h"

#include <limits>

#include "core/config/document.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/lobby_link.h"

namespace corvessa {

void CheckSpinPacks(const Packs& document) {
    CheckPacks(document);
    Require(document.packs.size() >= std::size_t(SpinDataController::SECTORS),
            "there must be a prize for each of the {} sectors", SpinDataController::SECTORS);
}

void SpinDataController::OnRegistered() {
    const auto firebase = FirebaseServiceController::Find();
    const DocumentSource::Text remote = firebase ? firebase->GetLuckyWheelPacks() : std::nullopt;
    // If no document can be used, the list is empty and PackAt returns null for every sector.
    spinPacks = ReadDocument<Packs>(PACKS_DOCUMENT, remote, CheckSpinPacks).value_or(Packs{});

    const int today = Time::Local().DayOfYear();
    if (CountDay() != today) {
        SetCountDay(today);
        SetCountSpinInDay(0);
    }
    // The shop's mark asks whether today's free spin is still to be taken.
    LobbyLink::Instance().countSpinInDay = &SpinDataController::countSpinInDay;
}

int SpinDataController::countSpinInDay() {
    return Prefs().GetInt(COUNT_SPIN_IN_DAY, 0);
}

void SpinDataController::SetCountSpinInDay(int count) {
    Prefs().SetInt(COUNT_SPIN_IN_DAY, count);
}

int SpinDataController::CountDay() {
    return Prefs().GetInt(COUNT_DAY, 0);
}

void SpinDataController::SetCountDay(int day) {
    Prefs().SetInt(COUNT_DAY, day);
}

int SpinDataController::PriceFor(int count, int base) {
    if (count <= 0) return 0;
    // The wider type has room for the one doubling that passes the limit, before the result is cut
    // back. From a base of 200, a count of 3 gives 200 × 2 × 2 = 800, and from a count of 25 on
    // the price stays at 2147483647.
    constexpr long long MOST = std::numeric_limits<int>::max();
    long long price = base;
    for (int doubling = 1; doubling < count && price < MOST; ++doubling) price *= 2;
    return int(std::min(price, MOST));
}

double SpinDataController::TimeCountDown() {
    return Utils::timeCountDownNextDay();
}

const Pack* SpinDataController::PackAt(int sector) const {
    if (sector < 0 || sector >= int(spinPacks.packs.size())) return nullptr;
    return &spinPacks.packs[std::size_t(sector)];
}

}  // namespace corvessa
