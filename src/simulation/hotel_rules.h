#pragma once

#include "core/config/boost_type.h"
#include "core/config/hotel_data.h"
#include "core/config/pass_helper_controller.h"
#include "core/config/skin_data_controller.h"

namespace corvessa {

/// What every station, room and character of a level reads in the same way: the boosts chosen for the level, the
/// help after a losing streak, the clerk's skin, and the items' configuration at their saved levels.
namespace rules {

/// Chosen for the running level.
bool HasBoost(BoostType boost);
/// The losing-streak help for the player's streak; all zeros when none is configured.
const HelperData& Help();
/// The selected clerk skin; all zeros when none is configured.
const SkinModel& Skin();
/// The saved level of an item, 1 for the first.
int ItemLevel(int id);
/// Null for an id that is not configured.
const MachineData* Machine(int id);
/// The work time of a machine at its saved level: the green phase of the waits that it names.
float WorkTime(int machineId);
/// An ingredient's coins at its own saved level; 0 for an unknown one.
int IngredientGold(int ingredientId, int atLevel);
/// Levels passed over all hotels.
int PassedLevels();
/// Whether the running level has reached an item's unlock level.
bool Unlocked(const ItemData& item);
/// Marks the item as new in its unlock level, for the upgrade burst at the start of play.
void NoteUnlockLevel(const ItemData& item);

}  // namespace rules
}  // namespace corvessa
