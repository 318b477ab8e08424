#include "platform/stand_in_views.h"

#include "engine/ui/canvas.h"

namespace corvessa::stand_in {

Overlay MakeOverlay(Object& parent, std::string name, std::string_view cardSprite, float width, Insets padding) {
    Object& root = parent.AddChild(std::move(name));
    root.Add<Canvas>(LAYER);

    Object& dim = root.AddChild("Backdrop");
    Box::Of(dim).Fill().blocksInput = true;
    dim.Add<Image>(FindSprite("ui/white")).color = DIM;

    Object& card = root.AddChild("Card");
    Box::Of(card).Sized(width, AUTO).CenteredOn(Anchor::CENTER).blocksInput = true;
    card.Add<Image>(FindSprite(cardSprite));
    auto& column = card.Add<Stack>(Stack::Flow::Column, 14, padding);
    column.align = Align::Stretch;
    // Both are references into the parent's tree, so they hold only while the root lives.
    return {root, column};
}

Label& Text(Object& parent, std::string name, Phrase text, const TextStyle& style) {
    return parent.AddChild(std::move(name)).Add<Label>(std::move(text), style);
}

Button& TextButton(Object& parent, std::string name, std::string_view sprite, Vec2 size, Phrase caption,
                   const TextStyle& style) {
    Object& object = parent.AddChild(std::move(name));
    Box::Of(object).size = size;
    object.Add<Image>(FindSprite(sprite));
    auto& button = object.Add<Button>();
    // The face of the game's button pictures lies a little above their middle, over a darker lip.
    Box::Of(Text(object, "Label", std::move(caption), style)).Fill({16, 0, 16, 6});
    return button;
}

}  // namespace corvessa::stand_in
