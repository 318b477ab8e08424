/*
 * Answers questions about the running level, the saved game and the configuration for the stations
 * and items. The controllers are looked up anew on a call, and a missing one gives a neutral
 * answer such as false, 0, null or an empty record, so callers need no checks of their own.
 */
#include "simulation/hotel_rules.h"

#include <string>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/lookup.h"
#include "core/save/data_controller.h"
#include "core/user_data.h"
#include "simulation/level_host.h"

namespace corvessa::rules {

bool HasBoost(BoostType boost) {
    const auto levels = LevelDataController::Find();
    return levels && Holds(levels->boosts, boost);
}

// The row is picked by the saved count of lost levels. The static empty record keeps the returned
// reference valid when there is no row.
const HelperData& Help() {
    static const HelperData NONE{};
    const auto helpers = PassHelperController::Find();
    const auto data = DataController::Find();
    const HelperData* row = helpers && data ? helpers->GetHelperData(data->gameData.lostCount) : nullptr;
    return row ? *row : NONE;
}

const SkinModel& Skin() {
    static const SkinModel NONE{};
    const auto skins = SkinDataController::Find();
    const SkinModel* skin = skins ? skins->GetCurrentSkinData() : nullptr;
    return skin ? *skin : NONE;
}

int ItemLevel(int id) {
    const auto data = DataController::Find();
    return data ? data->GetItemLevel(id) : 1;
}

const MachineData* Machine(int id) {
    const auto hotels = HotelDataController::Find();
    return hotels ? hotels->GetMachineDataById(id) : nullptr;
}

float WorkTime(int machineId) {
    const MachineData* machine = Machine(machineId);
    return machine ? EffectAt(machine->workTimes, ItemLevel(machineId)) : 0;
}

// The level comes from the caller; Food::GetIngredientValue passes the ingredient's saved one.
int IngredientGold(int ingredientId, int atLevel) {
    const auto hotels = HotelDataController::Find();
    const IngredientData* ingredient = hotels ? hotels->GetIngredientById(ingredientId) : nullptr;
    return ingredient ? EffectAt(ingredient->golds, atLevel) : 0;
}

int PassedLevels() {
    const auto levels = LevelDataController::Find();
    return levels ? levels->GetCurrentTotalPassedLevel() : 0;
}

bool Unlocked(const ItemData& item) {
    const LevelData* current = level::Current();
    return current && current->id >= item.unlock;
}

// Needs an exact match, unlike Unlocked: an item with unlock 5 is marked in level 5 but not in
// level 6, where Unlocked still holds.
void NoteUnlockLevel(const ItemData& item) {
    const LevelData* current = level::Current();
    if (current && current->id == item.unlock) Prefs().SetInt(std::to_string(item.id), 1);
}

}  // namespace corvessa::rules
