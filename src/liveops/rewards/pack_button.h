#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/label.h"

namespace corvessa {

/// The button through which the player takes a pack of the catalogue. It books the purchase; crediting the contents
/// is up to a listener.
class PackButton : public Component {
public:
    /// May be changed at any time; `RefreshPrice` then brings the caption up to date.
    std::string packId;
    /// Raised with the pack's id once a grant is booked and saved.
    Event<const std::string&> onPackGranted;
    Ref<Label> priceText;

    void OnEnable() override { RefreshPrice(); }
    void RefreshPrice();
    /// What a tap does. An id that the catalogue lacks is logged, and grants nothing.
    void Grant();
};

/// A gold button with the pack's price for a caption.
PackButton& BuildPackButton(Object& parent, std::string name, std::string packId);

/// Records a second id for each grant of a pack button, for as long as it is shown.
class CustomPack : public Component {
public:
    std::string customPackId;
    Ref<PackButton> buyButton;

    const std::string& PackID() const { return customPackId; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPackGranted();
};

}  // namespace corvessa
