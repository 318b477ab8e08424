#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/component.h"

namespace corvessa {

/// Takes the link callbacks that the platform side sends by method name, each with one text. It keeps itself across
/// scene loads from its first frame on, so that a callback finds it wherever the game is.
class WorkaroundAdIOS final : public Component {
public:
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    /// Opens the link, too.
    void onOpenStoreLinkGenerated(const std::string& link);

    /// Calls the method of that name with the text; false, and nothing done, for a name that is none of them.
    bool ReceiveMessage(std::string_view method, const std::string& argument);

    void OnFirstFrame() override;
};

}  // namespace corvessa
