#pragma once

#include "engine/storage/files.h"

namespace corvessa {

/// Deletes the files directly in `folder` whose own name ends in ".dat": the save and the game's other records. Never
/// looks into a subfolder, and removes a link rather than what it points to; keeps every other file. Returns how many
/// went.
int DeleteRecordFiles(const Path& folder);

/// Leaves the device as a new player's: the next level is level 1 of hotel 1, the preferences and the record files of
/// the data folder are gone, the save record is a fresh one, and the tutorial triggers and the data controller's
/// `wipeSteps` follow it. Saves nothing: the caller saves once it has done the rest.
void WipePlayerData();

}  // namespace corvessa
