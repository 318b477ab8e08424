/*
 * Builds the two hotel announcements as states of the lobby's panel machine. Each builder makes a
 * screen with a dialog, adds the state component to the screen's root, and connects the dialog's
 * single button to it. The new-hotel panel also receives references to its picture and labels,
 * which `NewHotelState::OnEnable` fills at each opening. The coming-soon panel has fixed content,
 * so its state needs no references.
 */
#include "screens/map/new_hotel_view.h"

#include <fmt/format.h>

#include "engine/graphics/particles.h"
#include "engine/motion/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "screens/map/new_hotel_state.h"
#include "screens/worlds/world_view.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// Sets both the height of the stage and the point where the confetti starts, so the two move
// together.
constexpr float PICTURE_HEIGHT = 224;

/// Light turning slowly behind what the panel celebrates.
void Rays(Object& parent) {
    Image& rays = kit::Picture(parent, "Rays", "ui/rays");
    Box::Of(rays).Sized(420, 420).CenteredOn(Anchor::CENTER, {0, 10});
    rays.color = Color::Hex(0xffe27a, 0.7f);
    // Runs on the real clock, as the confetti does, so the celebration does not depend on game
    // time.
    tween::Rotate(rays.object(), -360, {.seconds = 24, .clock = TimeBase::Real, .loop = Loop::Restart});
}

}  // namespace

NewHotelState& BuildNewHotelState(Object& machine) {
    Object& root = kit::Screen(machine, "NewHotelState", theme::PANEL);
    auto& panel = root.Add<NewHotelState>();
    // Pictures are added in id order from 1, which gives the index of hotel id − 1 that
    // `NewHotelState` relies on. Leaving one out would shift all the later hotels.
    for (int hotelId = 1; hotelId <= WORLDS; ++hotelId) {
        panel.hotelSprites.push_back(FindSprite(fmt::format("worlds/postcard_{}", hotelId)));
    }

    Stack& body = kit::Dialog(root, Tr("new_hotel_title", "A New Hotel!"), 680, kit::Primary);
    body.gap = 14;
    Stack& well = kit::Well(body, "Well");
    well.align = Align::Center;
    Object& stage = well.object().AddChild("Stage");
    Box::Of(stage).Sized(560, PICTURE_HEIGHT);
    // The rays are 420 high and the stage only 224, so without the mask they would spill over the
    // dialog.
    stage.box->masks = true;
    Rays(stage);
    // The first hotel's picture only gives the image something to start with; the reached hotel's
    // replaces it on opening. `front()` needs at least one world.
    Image& picture = kit::Icon(stage, "HotelImage", panel.hotelSprites.front(), 300);
    Box::Of(picture).CenteredOn(Anchor::CENTER, {0, 2});
    panel.hotelImage = picture;
    // 224 / 2 puts the emitter 112 units from the middle, on the stage's edge, and its area of 520
    // nearly spans the width of 560.
    Object& confetti = stage.AddChild("Confetti", {0, PICTURE_HEIGHT / 2});
    confetti.Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("fx/confetti"),
                                                .perSecond = 10,
                                                .seconds = {1.4f, 2},
                                                .area = {520, 10},
                                                .speed = {30, 60},
                                                .direction = {250, 290},
                                                .scale = {0.5f, 0.8f},
                                                .spin = {90, 220},
                                                .colors = {Color::Hex(0xff7096), Color::Hex(0xffd45c),
                                                           Color::Hex(0x6fd3ff), Color::Hex(0x9be85a)},
                                                .clock = TimeBase::Real},
                                  1);

    panel.hotelName = kit::Text(body, "HotelName", "", theme::HEADING.Sized(40));
    Box::Of(*panel.hotelName).Sized(560, 50);
    panel.description = kit::Paragraph(body, "", "Description");
    Box::Of(*panel.description).Sized(580, AUTO);

    Button& next = kit::Button(body, "Next", kit::Primary, Tr("new_hotel_next", "Let's go!"));
    // `OnClickNext` returns an `Async`, which the lambda drops; the coroutine carries on through
    // its wait by itself.
    next.onClick.Add(panel, [&panel] { panel.OnClickNext(); });
    return panel;
}

ComingSoonState& BuildComingSoonState(Object& machine) {
    Object& root = kit::Screen(machine, "ComingSoonState", theme::PANEL);
    auto& panel = root.Add<ComingSoonState>();

    Stack& body = kit::Dialog(root, Tr("coming_soon", "Coming Soon"), 640, kit::Secondary);
    Stack& well = kit::Well(body, "Well");
    well.align = Align::Center;
    Object& stage = well.object().AddChild("Stage");
    Box::Of(stage).Sized(520, 210);
    kit::Icon(stage, "Site", "worlds/building_site", 200);
    Box::Of(kit::Paragraph(body,
                           Tr("coming_soon_des",
                              "You have played every level we have so far. Our builders are "
                              "busy with the next hotel: come back soon!"),
                           "Description"))
        .Sized(540, AUTO);

    Button& ok = kit::Button(body, "Ok", kit::Primary, Tr("ok", "OK"));
    // Wrapped for the same reason as the button of the new-hotel panel.
    ok.onClick.Add(panel, [&panel] { panel.OnClickOk(); });
    return panel;
}

}  // namespace corvessa
