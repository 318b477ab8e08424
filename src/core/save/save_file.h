#pragma once

#include <string>
#include <string_view>

#include "core/save/game_data.h"

/// The form of the save file: the record's JSON, scrambled with the setting "KEY", as an MS-NRBF string.
namespace corvessa::save_file {

inline constexpr std::string_view NAME = "data.dat";

std::string Encode(const GameData& record);
/// The record as it was written, not yet migrated. Throws for bytes that are no save, or were made with another key.
GameData Decode(std::string_view bytes);

}  // namespace corvessa::save_file
