/*
 * Loads the built-in levels, lets remote values replace some of them, and works out from the save
 * record which level comes next. Remote values never add levels: each is parsed, checked and then
 * written over the level with the same chapter and id. The hotels must be loaded first, since the
 * remote checks and the choice of the next level consult them. Progress is read from the save
 * record on each call rather than kept here.
 */
#include "core/config/level_data_controller.h"

#include "core/config/document.h"
#include "core/config/document_source.h"
#include "core/config/hotel_data_controller.h"
#include "core/lookup.h"
#include "core/save/data_controller.h"
#include "engine/base/saturate.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

const std::vector<LevelState>& SavedLevels() {
    return DataController::Instance()->gameData.levels;
}

bool IsPassed(int chapter, int id) {
    // A level without a saved record counts as not passed.
    const LevelState* saved = DataController::Instance()->GetLevelById(chapter, id);
    return saved && saved->level != 0;
}

/// Such a text stands for no level at all, which is not an error.
bool IsNothing(std::string_view text) {
    return Trim(text).empty() || Trim(text) == "null";
}

/// Scenes are built in, so a remote level can use only the scenes and rooms that its hotel has.
void CheckFitsItsHotel(const LevelData& remote, const std::vector<LevelData>& levels) {
    const auto sharesScene = [&](const LevelData& level) {
        return level.chapter == remote.chapter && level.suffix == remote.suffix;
    };
    Require(std::ranges::any_of(levels, sharesScene), "its hotel has no scene with the suffix \"{}\"", remote.suffix);
    for (const CustomerData& guest : remote.customers) {
        const RoomData* room = HotelDataController::Instance()->GetRoomDataById(guest.roomId);
        // `hotelId` was set when the hotels were loaded, so a room of another hotel is refused
        // just like an unknown one.
        Require(room && room->hotelId == remote.chapter, "its hotel has no room {}", guest.roomId);
    }
}

}  // namespace

void LevelDataController::OnRegistered() {
    for (const std::string& name : ListDocuments("LevelsData")) {
        if (auto level = ReadBuiltInDocument<LevelData>("LevelsData/" + name, CheckLevel)) {
            levels.push_back(std::move(*level));
        }
    }
    UpdateRemoteConfig();
}

void LevelDataController::UpdateRemoteConfig() {
    const DocumentSource& source = DocumentSource::Current();
    if (source.IsTestMode()) return;
    for (const auto& [key, value] : source.RemoteValues()) {
        if (!Contains(key, "level_") || IsNothing(value)) continue;
        // Each value stands alone: a refused one is logged, and the others still apply.
        documents::TryRemote(key, value, [this](std::string_view text) { Override(text); });
    }
}

void LevelDataController::Override(std::string_view text) {
    const auto remote = FromJson<LevelData>(text);
    // A remote level with no built-in counterpart is dropped without an error.
    if (!GetLevelData(remote.chapter, remote.id)) return;

    // Both checks throw, so they come before the loop; a refused text then leaves `levels`
    // untouched.
    CheckLevel(remote);
    CheckFitsItsHotel(remote, levels);
    for (LevelData& level : levels) {
        if (level.chapter == remote.chapter && level.id == remote.id) level = remote;
    }
}

const LevelData* LevelDataController::GetLevelData(int chapter, int level) const {
    return FindIf(levels, [=](const LevelData& data) { return data.chapter == chapter && data.id == level; });
}

int LevelDataController::HighestChapter() const {
    int highest = 1;
    for (const LevelData& level : levels) highest = std::max(highest, level.chapter);
    return highest;
}

const LevelData* LevelDataController::GetMaxLevelData() const {
    return LastOf(HighestChapter());
}

int LevelDataController::GetTotalHotelLevels(int hotelId) const {
    return int(std::ranges::count(levels, hotelId, &LevelData::chapter));
}

int LevelDataController::LevelConversionByTotal() const {
    if (!currentLevel) return 0;
    const auto inEarlierHotel = [this](const LevelData& level) { return level.chapter < currentLevel->chapter; };
    // With 10 levels in hotel 1, level 3 of hotel 2 is number 10 + 3 = 13.
    return int(std::ranges::count_if(levels, inEarlierHotel)) + currentLevel->id;
}

const LevelData* LevelDataController::GetLatestLevel() const {
    int chapter = 1;
    for (const LevelState& saved : SavedLevels()) {
        if (saved.Passed()) chapter = std::max(chapter, saved.chapterId);
    }
    // Once hotel 1 has its required passes, play moves to hotel 2, even with levels of hotel 1
    // still unpassed. Without a configured next hotel the chapter stays.
    if (IsReadyToChangeWorld(chapter) && HotelDataController::Instance()->GetHotelDataById(chapter + 1)) ++chapter;
    return GetNextIncompletedLevel(chapter, false);
}

const LevelData* LevelDataController::FirstUnpassedOf(int hotelId) const {
    // Ids are expected to run from 1 to this count without gaps, as a missing id would count as
    // unpassed.
    const int total = GetTotalHotelLevels(hotelId);
    for (int id = 1; id <= total; ++id) {
        if (!IsPassed(hotelId, id)) return GetLevelData(hotelId, id);
    }
    return nullptr;
}

const LevelData* LevelDataController::GetLatestLevelByHotel(int hotelId) const {
    const LevelData* unpassed = FirstUnpassedOf(hotelId);
    return unpassed ? unpassed : LastOf(hotelId);
}

const LevelData* LevelDataController::GetNextIncompletedLevel(int hotelId, bool isCompletedHotel) const {
    if (isCompletedHotel) {
        // Moves on past each following hotel whose first level is passed. With 4 hotels, a start
        // at 1 and levels 2_1 and 3_1 passed, it stops at 3 and offers 4_1. With only 3 hotels
        // there is no such level, and the first unpassed one of hotel 3 is taken.
        const auto hotelCount = std::ssize(HotelDataController::Instance()->hotelsData());
        while (hotelId < hotelCount && IsPassed(hotelId + 1, 1)) ++hotelId;
        // A `hotelId` at the top of the range skips the loop unchanged, so a plain + 1 could
        // overflow here.
        if (const LevelData* opening = GetLevelData(SaturatingAdd(hotelId, 1), 1)) return opening;
        if (const LevelData* unpassed = FirstUnpassedOf(hotelId)) return unpassed;
    } else {
        // Looks only forward: unpassed levels in hotels before `hotelId` are not searched for.
        for (int hotel = std::max(hotelId, 1); hotel <= HighestChapter(); ++hotel) {
            if (const LevelData* unpassed = FirstUnpassedOf(hotel)) return unpassed;
        }
    }
    return GetMaxLevelData();
}

int LevelDataController::GetLatestLevelDoneByHotel(int hotelId) const {
    const auto isPassedThere = [=](const LevelState& saved) { return saved.chapterId == hotelId && saved.Passed(); };
    return int(std::ranges::count_if(SavedLevels(), isPassedThere));
}

int LevelDataController::GetCurrentTotalPassedLevel() const {
    return levels.empty() ? 0 : int(std::ranges::count_if(SavedLevels(), &LevelState::Passed));
}

bool LevelDataController::IsReadyToChangeWorld(int chapter) const {
    const HotelData* hotel = HotelDataController::Instance()->GetHotelDataById(chapter);
    // Only the number of passes matters: with a requirement of 10, any 10 levels of the hotel will
    // do. A chapter that is not configured is never ready.
    return hotel && GetLatestLevelDoneByHotel(chapter) >= hotel->requirement;
}

}  // namespace corvessa
