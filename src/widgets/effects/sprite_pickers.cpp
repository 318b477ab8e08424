#include "widgets/effects/sprite_pickers.h"

#include "core/save/data_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "widgets/lobby_link.h"

namespace corvessa {
namespace {

const Sprite* Numbered(const std::vector<const Sprite*>& sprites, int number) {
    return sprites.empty() ? nullptr : sprites[std::size_t(std::clamp(number, 1, int(sprites.size())) - 1)];
}

}  // namespace

void SpriteHotelController::OnEnable() {
    object().Need<Image>().sprite = Numbered(sprites, LobbyLink::Instance().worldIndex);
}

void SpriteLevelController::OnEnable() {
    // Before the save is loaded every item is at its first level.
    const auto data = DataController::Find();
    object().Need<SpriteRenderer>().SetSprite(Numbered(sprites, data ? data->GetItemLevel(id) : 1));
}

}  // namespace corvessa
