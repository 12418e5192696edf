#pragma once
// Shared pictures: house colours and signs, card pictures, the drawn objects that have no emoji,
// text pictures, buttons and the white bear's parts.
#include <string>

#include "tools/assetgen/Generator.h"

namespace art {

[[nodiscard]] Color houseColor(int house);
[[nodiscard]] std::string houseEmoji(int house);
[[nodiscard]] std::string houseName(int house);

// The card's gloss and picture description from cardArt.json ({} when missing).
[[nodiscard]] const nlohmann::json& cardInfo(const Context& ctx, int house, int card);

// An emoji fitted into a size × size box; null when the font lacks it.
[[nodiscard]] SurfacePtr emoji(const Context& ctx, const std::string& e, int size);
// The picture of a card, size × size, shared by its four forms.
// `glow` puts a soft disc in the house's colour behind the object.
[[nodiscard]] SurfacePtr cardPicture(const Context& ctx, int house, int card, int size, bool glow = true);
// A drawn object by name ("lamp", "dragonfly", ...); null for an unknown name.
[[nodiscard]] SurfacePtr drawnObject(const std::string& name, int size);

// Text in the rounded face with a white (or given) border, tightly sized.
[[nodiscard]] SurfacePtr text(const Context& ctx, const std::string& s, int size, Color color,
                              Color outline = Color::hex(0xffffff), int outlineWidth = 3);
// A rounded, lit button of w × h in colour `c`, with an optional label and emoji icon.
[[nodiscard]] SurfacePtr button(const Context& ctx, int w, int h, Color c, const std::string& label = {},
                                const std::string& icon = {});
// A round button with an emoji on it ("back": a drawn arrow pointing left).
[[nodiscard]] SurfacePtr roundButton(const Context& ctx, int size, Color c, const std::string& icon);
// A red round close button with a white cross.
[[nodiscard]] SurfacePtr closeButton(int size);
// A house of the map in its category's colour with its sign.
[[nodiscard]] SurfacePtr building(const Context& ctx, int house, int w, int h);
// Radiating rays for the dialogs' turning light.
[[nodiscard]] SurfacePtr rays(int size, Color c, int count);

// The white bear, in parts for its animations (each centred on its own picture).
[[nodiscard]] SurfacePtr bearHead(const Context& ctx, int size);
[[nodiscard]] SurfacePtr bearBody(int w, int h);
[[nodiscard]] SurfacePtr bearLimb(int w, int h);

// Rotated ellipse helper.
void ellipseRot(Canvas& c, float cx, float cy, float rx, float ry, float angle, const Paint& p);

}  // namespace art
