/*
 * Shows the version at once, then checks every frame until the player class can be read and
 * rewrites the label with it.
 */
#include "core/version_text.h"

#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"

namespace corvessa {
namespace {

// Both controllers must exist, and the classifier must report HasInit, before the level is asked
// for.
bool IsPlayerClassKnown() {
    const auto classifier = PlayerClassifyController::Find();
    return classifier && classifier->HasInit && LevelDataController::Find();
}

}  // namespace

void VersionText::OnFirstFrame() {
    Start(Show());
}

Routine VersionText::Show() {
    const Ref label = object().Need<Label>();
    const std::string version = "Ver " + FindDocument("build_version").value_or("");
    label->SetText(version);
    while (!IsPlayerClassKnown()) co_await NextFrame{};
    // Version 1.2 and level 3 give Ver 1.2t3.
    label->SetText(fmt::format("{}t{}", version, PlayerClassifyController::Instance()->GetPlayerClassifyLevel()));
}

}  // namespace corvessa
