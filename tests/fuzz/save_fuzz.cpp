// The save file as the save store reads it: the envelope, the scrambled record, the migration to the configuration,
// what the game starts from the record, and the save back.

#include <cstddef>
#include <cstdint>

#include "core/config/boost_type.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/save/save_file.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "fuzz_game.h"

namespace corvessa::fuzz {
namespace {

void Use(std::string_view bytes) {
    GameData record;
    try {
        record = save_file::Decode(bytes);
    } catch (const std::exception&) {
        return;  // refused as a whole, which the store answers by setting the file aside
    }
    DataController& data = *DataController::Instance();
    data.AdoptRecord(std::move(record));

    // The adoption steps may add to the record (the day's missions) without saving; the next save writes all of it.
    data.SaveData();
    const std::string kept = ToJson(data.gameData);
    const auto onDisk = ReadFile(Runtime::Current().dataFolder().path() / save_file::NAME);
    Expect(onDisk.has_value(), "the record is saved");
    Expect(ToJson(save_file::Decode(*onDisk)) == kept, "the saved record reads back as it was");

    // The readers of the record, as the lobby and a level use them.
    Expect(data.Heart() >= 0 && data.Coin() >= 0 && data.Gem() >= 0, "no currency is negative");
    for (const ItemState& item : std::vector(data.gameData.items)) data.GetItemLevel(item.id);
    for (const BoostType boost : STOCKED_BOOSTS) {
        data.AddBoost(int(boost), 1);
        data.UseBoost(int(boost));
    }
    data.AddCoin(1);
    data.SetHeart(data.Heart() - 1);
    data.AddUnlimitedHeartDuration(60);
    data.HaveUnlockInstantUpgrade();
    Expect(LevelDataController::Instance()->currentLevel != nullptr, "an adopted record has a current level");
}

}  // namespace
}  // namespace corvessa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvessa;
    static fuzz::FuzzGame game;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // As the file it is, and as the record's text inside a well-formed file.
    fuzz::Use(bytes);
    fuzz::Use(nrbf::WriteString(Utils::XOROperator(bytes, AppSettings().Text("KEY"))));
    game.driver().Step();
    return 0;
}
