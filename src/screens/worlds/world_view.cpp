/*
 * Builds the lobby's world and the fog that hides its changes, each as a rig on a picture that
 * covers the screen. The world also carries the controller that knows its hotel and, from hotel 2
 * on, how to make its tutorial. The fog starts hidden, and showing its object is all it takes to
 * play it.
 */
#include "screens/worlds/world_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/motion/rig.h"
#include "flow/tutorial/tutorial_views.h"
#include "screens/worlds/world_map_controller.h"
#include "widgets/effects/cover_screen.h"
#include "widgets/effects/gulls.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// Plays the fog's clip from the start whenever it is shown.
class FogEffect : public Component {
public:
    Ref<Rig> rig;

    void OnEnable() override {
        if (rig) rig->Restart("Cover");
    }
};

}  // namespace

Object& BuildWorld(Object& parent, int hotelId) {
    Object& world = kit::Group(parent, fmt::format("World_{}", hotelId));
    auto& controller = world.Add<WorldMapController>();
    controller.tutorialId = hotelId;
    // The guided first level welcomes a player to the first hotel.
    if (hotelId > 1) {
        // The id is copied into the function, which runs after this call has returned; hotel 3
        // asks for "world_3".
        controller.worldTutorialTemplate = [hotelId](Object& under) -> Object& {
            return BuildTutorialNamed(under, fmt::format("world_{}", hotelId));
        };
    }
    Object& picture = world.AddChild("Picture");
    picture.Add<CoverScreen>();
    // Only the skin is clamped: with six worlds, hotel 8 gets skin 6, while the object's name and
    // the controller keep 8.
    AddUiRig(picture, "world").SetSkin(std::to_string(std::clamp(hotelId, 1, WORLDS)));
    FlyGulls(picture);
    return world;
}

Object& BuildFog(Object& parent) {
    // One layer below the popups, so a popup stays visible over the fog.
    Object& fog = kit::Screen(parent, "Fog", theme::Layer(theme::POPUP - 1));
    kit::Blocker(fog, "Blocker");
    Object& picture = fog.AddChild("Picture");
    picture.Add<CoverScreen>();
    fog.Add<FogEffect>().rig = AddUiRig(picture, "fog");
    fog.SetActive(false);
    return fog;
}

}  // namespace corvessa
