/*
 * Works out what the screen shows from the camera that joined the roster last, or from default
 * values, and turns it into a transform from world to pixels.
 */
#include "engine/graphics/camera.h"

#include "engine/runtime/roster.h"

namespace corvessa {

View View::Current() {
    const Camera* camera = Camera::Main();
    const Vec2 screen = Runtime::Current().screenSize();
    // The smaller ratio decides the scale, so the reference picture fits in both directions.
    const Vec2 fit = screen / REFERENCE_SCREEN;
    const float height = 2 * (camera ? camera->orthographicSize : Camera::DEFAULT_SIZE);
    return {
        .center = camera ? camera->object().WorldPosition() : Vec2{0},
        .screenSize = screen,
        .screenPixelsPerUnit = std::min(fit.x, fit.y) * REFERENCE_SCREEN.y / height,
        .background = camera ? camera->background : Camera::DEFAULT_BACKGROUND,
    };
}

Transform View::WorldToScreen() const {
    // World y points up and screen y down, hence the minus.
    const Vec2 scale{screenPixelsPerUnit, -screenPixelsPerUnit};
    return Transform::Of(screenSize / 2.f - center * scale, 0, scale);
}

Camera* Camera::Main() {
    return Roster<Camera>::Latest();
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

}  // namespace corvessa
