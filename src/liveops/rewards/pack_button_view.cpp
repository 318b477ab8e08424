/*
 * Makes a kit button, adds a `PackButton` to it, and gives that component the button's own label
 * for the price and its tap for `Grant`.
 */
#include "liveops/rewards/pack_button.h"
#include "widgets/kit.h"

namespace corvessa {

PackButton& BuildPackButton(Object& parent, std::string name, std::string packId) {
    Button& button = kit::Button(parent, std::move(name), kit::Buy, "");
    auto& packButton = button.object().Add<PackButton>();
    packButton.packId = std::move(packId);
    packButton.priceText = button.object().GetInChildren<Label>();
    button.onClick.Add(packButton, &PackButton::Grant);
    return packButton;
}

}  // namespace corvessa
