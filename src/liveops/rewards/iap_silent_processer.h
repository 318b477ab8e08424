#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/component.h"

namespace corvessa {

/// Credits packs that were waiting at start-up, without a word to the player, and then removes itself.
class IAPSilentProcesser : public Component {
public:
    /// The ids of the packs that are waiting.
    std::vector<std::string> iapPacks;
    /// Raised once the save record is loaded.
    bool canProcessIAP = false;

    void OnCreate() override { Start(ProcessWhenReady()); }
    /// Credits the contents alone: it is no purchase on the player's record. An unknown id is passed over.
    static void ProcessPurchase(std::string_view packId);

private:
    Routine ProcessWhenReady();
};

}  // namespace corvessa
