/*
 * Starts the layout of each enabled canvas, which `OnEnable` enters in a roster. World canvases
 * size themselves by their content, while screen canvases take the view's size and follow the
 * camera.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/runtime/roster.h"

namespace corvessa {

void Canvas::LayOutAll() {
    for (Canvas* canvas : Roster<Canvas>::Members()) canvas->LayOut();
}

void Canvas::OnAttach() {
    SortingGroup::OnAttach();
    // `LayOut` uses the box without a check, so it must exist from here on.
    Box::Of(object());
    object().ignoresParentTransform = space_ == Space::Screen;
    if (space_ == Space::World) object().scale /= PIXELS_PER_UNIT;
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(*this);
    LayOut();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
}

float Canvas::Zoom(Vec2 screen) const {
    const Vec2 fit = screen / REFERENCE_SCREEN;
    // For a fit of {2, 1}, a match of 0 gives 2, 1 gives 1 and 0.5 gives about 1.41; unset, the
    // smaller one wins.
    return match ? std::pow(fit.x, 1 - *match) * std::pow(fit.y, *match) : std::min(fit.x, fit.y);
}

void Canvas::LayOut() {
    Box& box = *object().box;
    if (space_ == Space::World) {
        const Vec2 size = box.Measure(REFERENCE_SCREEN.x);
        return box.Place({-box.pivot * size, (1.f - box.pivot) * size});
    }
    const View view = View::Current();
    const float zoom = Zoom(view.screenSize);
    box.Place(Rect::Around(Vec2{0}, view.screenSize / zoom));
    object().position = view.center;
    // One reference pixel is `zoom` screen pixels, and dividing by screen pixels per unit turns
    // that into world units.
    object().scale = Vec2{zoom / view.screenPixelsPerUnit};
}

}  // namespace corvessa
