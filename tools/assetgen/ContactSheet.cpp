// One picture of all cards, house by house, for a quick look at the whole deck.
#include <SDL2/SDL_image.h>

#include <cstdio>

#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "tools/assetgen/Drawings.h"

// Reads back the still cards from disk, so it has to run after they are written. A card that
// cannot be loaded does not stop the sheet: it gets a red tile, is counted, and turns the result
// false at the end.
bool writeContactSheet(const std::filesystem::path& root, const std::string& out, Fonts& fonts) {
    constexpr int cw = 140, ch = 190, gap = 8, label = 130, margin = 16;
    int w = margin * 2 + label + kCardsPerHouse * (cw + gap);
    int h = margin * 2 + kHouseCount * (ch + gap);
    Canvas sheet(w, h);
    sheet.clear(Color::hex(0xfff8e7));
    int missing = 0;
    for (int house = 1; house <= kHouseCount; ++house) {
        float y = static_cast<float>(margin + (house - 1) * (ch + gap));
        Color c = art::houseColor(house);
        sheet.roundRect(margin, y, label - 10, ch, 16, c.lighter(0.6f));
        SurfacePtr name =
            fonts.text(std::to_string(house) + " " + art::houseName(house), 22, c.darker(0.45f));
        if (name) {
            sheet.blitFit(name.get(), margin + (label - 10) / 2.0f, y + ch / 2.0f, label - 20, 40);
        }
        for (int card = 1; card <= kCardsPerHouse; ++card) {
            std::string file = (root / AssetNames::cardImage(house, card)).string();
            SurfacePtr img{IMG_Load(file.c_str()), &SDL_FreeSurface};
            // A column is 148 wide, card and gap together, so card 3 starts at 16 + 130 + 2 * 148
            // = 442.
            float x = static_cast<float>(margin + label + (card - 1) * (cw + gap));
            if (!img) {
                ++missing;
                sheet.roundRect(x, y, cw, ch, 12, Color::hex(0xff0000, 0.4f));
                continue;
            }
            sheet.blit(img.get(), x, y, cw, ch);
        }
    }
    if (missing) {
        std::fprintf(stderr, "assetgen: %d cards missing from %s\n", missing, root.c_str());
    }
    // Saving stands first because && stops at the first false: the other way round, a deck with
    // missing cards would leave no sheet to look at.
    return sheet.save(out) && missing == 0;
}
