/*
 * Joins three stores: the skin table from its document, the worn skin in the preferences, and the
 * owned skins in the save record. Registering reads the table and then grants skins earned
 * elsewhere. The record must be loaded by then, because loading replaces `gameData` as a whole and
 * would drop the grants.
 */
#include "core/config/skin_data_controller.h"

#include "core/config/document.h"
#include "core/config/document_source.h"
#include "core/lookup.h"
#include "core/save/data_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

constexpr std::string_view SELECTED_KEY = "SkinSelect";
constexpr std::size_t STAT_LINES = 4;

void Check(const SkinData& document) {
    const auto& skins = document.arrSkin;
    for (int id = 0; id < SkinDataController::SKIN_COUNT; ++id) {
        // The size is tested first, so a list that is too short fails the check instead of being
        // read past its end.
        Require(id < std::ssize(skins) && skins[std::size_t(id)].idSkin == id, "skin {0} must be at position {0}", id);
    }
    for (const SkinModel& skin : skins) {
        Require(skin.arrStat.size() <= STAT_LINES, "skin {} has more than {} stats", skin.idSkin, STAT_LINES);
    }
}

}  // namespace

void SkinDataController::OnRegistered() {
    skins = ReadDocument<SkinData>("skin_data", DocumentSource::Current().GetSkinData(), Check).value_or(SkinData{});

    const auto grant = [this](int skin) {
        // `UnlockUseSkin` appends blindly, so without this test an owned skin would be listed once
        // more at each registration.
        if (!CheckUnlockUseSkin(skin)) UnlockUseSkin(skin);
    };
    // Neither grant is saved here. Both conditions are tested at each registration, so a grant
    // that never reached the file is made again.
    if (Prefs().GetInt("UnlockUseSkin_1") == 1) grant(DAILY_REWARD_SKIN);
    if (DataController::Instance()->HaveUnlockInstantUpgrade()) grant(VIP_SKIN);
}

int SkinDataController::SkinSelect() const {
    return Prefs().GetInt(SELECTED_KEY, DEFAULT_SKIN);
}

void SkinDataController::SetSkinSelect(int indexSkin) {
    Prefs().SetInt(SELECTED_KEY, indexSkin);
}

const SkinModel* SkinDataController::GetCurrentSkinData() const {
    // The selection is read from the preferences once, in the capture, and not for each skin.
    return FindIf(skins.arrSkin, [selected = SkinSelect()](const SkinModel& skin) { return skin.idSkin == selected; });
}

bool SkinDataController::CheckUnlockUseSkin(int indexSkin) const {
    return Holds(DataController::Instance()->gameData.skins, indexSkin);
}

void SkinDataController::UnlockUseSkin(int indexSkin) {
    DataController::Instance()->gameData.skins.push_back(indexSkin);
}

}  // namespace corvessa
