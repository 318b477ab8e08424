#include "core/save/save_file.h"

#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/nrbf.h"

namespace corvessa::save_file {
namespace {

std::string Scramble(std::string_view text) {
    return Utils::XOROperator(text, AppSettings().Text("KEY"));
}

}  // namespace

std::string Encode(const GameData& record) {
    return nrbf::WriteString(Scramble(ToJson(record)));
}

GameData Decode(std::string_view bytes) {
    return FromJson<GameData>(Scramble(nrbf::ReadString(bytes)));
}

}  // namespace corvessa::save_file
