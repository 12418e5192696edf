/*
 * Shows a text made of differently coloured, clickable or illustrated pieces as rows of child
 * labels and buttons, all built in the constructor. completeParam fills in the settings,
 * parseString turns the text into JSON piece records, automaticNewline cuts these into one record
 * per piece and row, and layoutPieces has creatViewObj make a node for each. Every step adds
 * fields to the records that later steps read. Row breaks are decided in width units based on
 * ChineseSize, whereas positions come from the drawn size of the labels.
 */
#include "core/view/RichLabel.h"

#include "core/global/GlobalClient.h"
#include "core/view/RichMarkup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace core {
namespace {

constexpr const char* kDefaultStr = "传入的字符串为nil";
constexpr const char* kDefaultFont = "Microsoft Yahei";
constexpr float kDefaultFontSize = 14;
constexpr float kDefaultRowWidth = 280;
// Negative, so rows move closer together: text drawn 20 high gets rows 16 apart.
constexpr float kDefaultRowSpace = -4;
constexpr float kAndroidNarrower = 50;
constexpr float kImageDrop = 4;
constexpr float kBobHeight = 2;
constexpr float kBobTime = 0.5f;

// Sets bad but never clears it, so one flag can cover all the digits of a colour.
int hexDigit(char c, bool& bad) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    bad = true;
    return 0;
}

engine::Json colourRecord(engine::Color3B c) {
    return engine::Json::array({c.r, c.g, c.b});
}

// A colour that is missing, not an array of three or not all numbers gives white.
engine::Color3B colourOf(const engine::Json& piece) {
    auto it = piece.find("color");
    if (it == piece.end() || !it->is_array() || it->size() != 3)
        return engine::Color3B::white();
    for (const auto& part : *it)
        if (!part.is_number())
            return engine::Color3B::white();
    auto byte = [&](int i) { return static_cast<std::uint8_t>((*it)[i].get<int>()); };
    return {byte(0), byte(1), byte(2)};
}

// A value that is not a string is shown as its JSON text, so the number 12 reads "12"; null reads
// as empty.
std::string textOf(const engine::Json& piece) {
    auto it = piece.find("text");
    if (it == piece.end() || it->is_null())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Records may come from callers of the single steps: a field of the wrong kind reads as absent.
float numberOr(const engine::Json& record, const char* key, float fallback) {
    auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string textOr(const engine::Json& record, const char* key, const std::string& fallback) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

// The order matters. completeParam guarantees the kinds of the fields read with get below, and
// font must be set before automaticNewline, because accountTextLen measures with it.
RichLabel::RichLabel(engine::Json param, bool autoWidth, bool labelNode)
    : param_(param.is_object() ? std::move(param) : engine::Json::object()), keepNodes_(labelNode) {
    setContentSize({1, 1});
    completeParam(autoWidth);
    font = param_["font"].get<std::string>();
    const float size = param_["fontSize"].get<float>();
    std::vector<engine::Json> pieces = parseString(param_["str"].get<std::string>(), param_);
    renders_ = automaticNewline(pieces);
    strNum = 0;
    // Adds up width units over all rows, not a number of characters.
    for (const auto& [row, text] : ptab)
        strNum += accountTextLen(text, size);
    layoutPieces();
}

void RichLabel::completeParam(bool autoWidth) {
    auto& p = param_;
    if (!p.contains("str") || p["str"].is_null())
        p["str"] = kDefaultStr;
    else if (!p["str"].is_string())
        p["str"] = p["str"].dump();
    if (!p.contains("font") || !p["font"].is_string())
        p["font"] = kDefaultFont;
    if (!p.contains("fontSize") || !p["fontSize"].is_number() || p["fontSize"].get<float>() <= 0) {
        // A missing size takes the default silently; only one that was given and cannot be used is
        // logged.
        if (p.contains("fontSize"))
            engine::logError("RichLabel: fontSize 不对, 用 14");
        p["fontSize"] = kDefaultFontSize;
    }
    // The narrower row on Android applies to the default width as well.
    float rowWidth = numberOr(p, "rowWidth", kDefaultRowWidth);
    if (autoWidth && engine::Device::instance().platformName() == "android")
        rowWidth -= kAndroidNarrower;
    p["rowWidth"] = rowWidth;
    if (!p.contains("rowSpace") || !p["rowSpace"].is_number())
        p["rowSpace"] = kDefaultRowSpace;
}

// Takes six hex digits without a prefix: "FF8000" gives 255, 128, 0. Another length gives white
// without a log line, while a wrong digit counts as 0 and is logged.
engine::Color3B RichLabel::GetTextColor(const std::string& xStr) {
    if (xStr.size() != 6)
        return engine::Color3B::white();
    bool bad = false;
    auto pair = [&](std::size_t i) {
        return static_cast<std::uint8_t>(hexDigit(xStr[i], bad) * 16 + hexDigit(xStr[i + 1], bad));
    };
    const engine::Color3B c{pair(0), pair(2), pair(4)};
    if (bad)
        engine::logError("Wrong color value.");
    return c;
}

engine::Color3B RichLabel::GetTextColor(const engine::Json& value) {
    if (value.is_string())
        return GetTextColor(value.get<std::string>());
    // The decimal digits are read as hex digits: the number 112233 gives 0x11, 0x22, 0x33. Leading
    // zeros are lost in a number, so 1122 has only four digits and gives white.
    if (value.is_number_integer())
        return GetTextColor(std::to_string(value.get<long long>()));
    if (value.is_number())
        return GetTextColor(value.dump());
    return engine::Color3B::white();
}

// Splits by UTF-8 lead byte; a byte that starts no character stands alone, so i always advances.
// The second value is the length in bytes, not characters: "aé" gives two pieces and 3.
std::pair<std::vector<std::string>, std::size_t> RichLabel::comminuteText(const std::string& str) {
    std::vector<std::string> chars;
    std::size_t i = 0;
    while (i < str.size()) {
        const auto lead = static_cast<unsigned char>(str[i]);
        std::size_t n = 1;
        if (lead >= 192 && lead <= 223)
            n = 2;
        else if (lead >= 224 && lead <= 239)
            n = 3;
        else if (lead >= 240 && lead <= 247)
            n = 4;
        n = std::min(n, str.size() - i);  // a text cut inside its last character
        chars.push_back(str.substr(i, n));
        i += n;
    }
    return {chars, str.size()};
}

// Measures each character alone and scales it so that one as wide as the font size counts
// ChineseSize units, whatever the size. automaticNewline relies on this to add up pieces of
// different sizes in one row. Rounding to four decimals limits the noise in the sums compared with
// the row capacity.
double RichLabel::accountTextLen(const std::string& str, float tsize) const {
    if (tsize <= 0)
        return 0;
    double total = 0;
    for (const auto& ch : comminuteText(str).first) {
        const double w = engine::Label::measureTextWidth(ch, font, tsize);
        total += std::round(ChineseSize * w / tsize * 10000) / 10000;
    }
    return total;
}

// The font and size from param replace the piece's own, but a number it already has is kept. Run
// it once per piece: the colour becomes an array of three, and GetTextColor would read such an
// array as white.
engine::Json RichLabel::makePiece(engine::Json piece, int number, const engine::Json& param) const {
    if (!piece.contains("number"))
        piece["number"] = number;
    piece["font"] = textOr(param, "font", kDefaultFont);
    piece["size"] = numberOr(param, "fontSize", kDefaultFontSize);
    if (auto it = piece.find("color"); it != piece.end())
        *it = colourRecord(GetTextColor(*it));
    return piece;
}

std::vector<engine::Json> RichLabel::parseString(const std::string& str, const engine::Json& param) const {
    // Colour markup goes straight to the markup reader, without a try at JSON.
    if (str.find("[color") != std::string::npos)
        return parseString1(str, param);
    const auto decoded = engine::decodeJson(str);
    if (decoded && (decoded->is_array() || decoded->is_object())) {
        bool allObjects = true;
        for (const auto& v : *decoded)
            allObjects = allObjects && v.is_object();
        // A text such as "[1,2]" is valid JSON but holds no objects, so it falls through and is
        // read as ordinary text. An empty array passes the test and gives no pieces.
        if (allObjects) {
            std::vector<engine::Json> pieces;
            if (decoded->is_array()) {  // an object's values are pieces, but lay out nothing
                int k = 0;
                for (const auto& v : *decoded)
                    pieces.push_back(makePiece(v, ++k, param));
            }
            return pieces;
        }
    }
    return parseString1(str, param);
}

std::vector<engine::Json> RichLabel::parseString1(const std::string& str, const engine::Json& param) const {
    std::vector<engine::Json> pieces;
    for (auto& [piece, number] : RichMarkup::read(str))
        pieces.push_back(makePiece(std::move(piece), number, param));
    return pieces;
}

// Rounding the unit up makes the capacity cautious. creatViewObj rounds the same quotient down for
// its width, so a part that fits the capacity gets a box no wider than the row.
int RichLabel::rowCapacity(float size) const {
    const double unit = std::ceil((size + 2) / ChineseSize);
    const double units = std::floor(numberOr(param_, "rowWidth", kDefaultRowWidth) / unit);
    // A row width beyond any screen would not fit an int.
    return static_cast<int>(std::clamp(units, -1e9, 1e9));
}

// Fills rows greedily and carries row and used over from piece to piece. With a capacity of 10 and
// 6 units used, a piece of five characters of 2 units each is split: two characters go out in row
// 1 with index 7 and breadth 4, the other three in row 2 with index 1 and breadth 6. The next
// piece then starts with 6 units used.
std::vector<engine::Json> RichLabel::automaticNewline(const std::vector<engine::Json>& var) {
    std::vector<engine::Json> out;
    int row = 1;
    double used = 0;
    // index is the first unit the part takes up in its row, counted from 1; breadth is its width
    // in units.
    auto emit = [&](const engine::Json& piece, const std::string& text, double index, double breadth) {
        engine::Json r = piece;
        r["text"] = text;
        r["index"] = index;
        r["row"] = row;
        r["breadth"] = breadth;
        out.push_back(std::move(r));
    };
    for (const auto& piece : var) {
        if (!piece.is_object()) {
            engine::logError("RichLabel:automaticNewline 不是片段: " + piece.dump());
            continue;
        }
        const float size = numberOr(piece, "size", numberOr(param_, "fontSize", kDefaultFontSize));
        const auto chars = comminuteText(textOf(piece)).first;
        std::vector<double> widths;
        double whole = 0;
        for (const auto& c : chars)
            whole += widths.emplace_back(accountTextLen(c, size));
        const double capacity = rowCapacity(size);
        std::size_t next = 0;
        if (used > 0) {  // the row holds text from earlier pieces
            // The whole piece fits behind the earlier text, so it stays in one record.
            if (whole <= capacity - used) {
                emit(piece, textOf(piece), used + 1, whole);
                used += whole;
                continue;
            }
            std::string taken;
            double takenWidth = 0;
            // Takes as many leading characters as the rest of the row holds. There may be none, in
            // which case the piece simply starts on the next row.
            while (next < chars.size() && used + takenWidth + widths[next] <= capacity) {
                taken += chars[next];
                takenWidth += widths[next++];
            }
            if (!taken.empty())
                emit(piece, taken, used + 1, takenWidth);
            // next stays where it is, so the loop below goes on with the first character not yet
            // placed.
            ++row;
            used = 0;
        }
        std::string gathered;
        for (; next < chars.size(); ++next) {
            if (used + widths[next] <= capacity) {
                gathered += chars[next];
                used += widths[next];
            } else if (gathered.empty()) {
                // A character wider than the whole row takes the empty row it is on.
                gathered = chars[next];
                used = widths[next];
            } else {
                // The row is full: what was gathered goes out, and the current character opens the
                // next row.
                emit(piece, gathered, 1, used);
                ++row;
                gathered = chars[next];
                used = widths[next];
            }
        }
        // Also a last character wider than the row: it stands alone on its row, never dropped.
        if (used <= capacity || !gathered.empty())
            emit(piece, gathered, 1, used);
    }
    // Rebuilt on every call; without clearing, a second call would append to the old row texts.
    ptab.clear();
    int tag = 0;
    for (auto& r : out) {
        // Tags count the parts from 1 across all rows and serve as keys of labelNumTab.
        r["tag"] = ++tag;
        ptab[r["row"].get<int>()] += r["text"].get<std::string>();
    }
    return out;
}

// Makes a plain label for a record without "type" and a button holding the label for one with it.
// The width and height are written back into the caller's record. A record that is not an object
// gives nullptr and leaves lastDrawn_ as it was.
engine::Node* RichLabel::creatViewObj(engine::Json& params) {
    if (!params.is_object()) {
        engine::logError("RichLabel:creatViewObj 不是片段: " + params.dump());
        return nullptr;
    }
    const std::string text = textOf(params);
    const float size = numberOr(params, "size", kDefaultFontSize);
    const std::string face = textOr(params, "font", font);
    const engine::Vec2 at{numberOr(params, "x", 0), numberOr(params, "y", 0)};
    params["width"] = std::floor((size + 2) / ChineseSize) * numberOr(params, "breadth", 0);
    params["height"] = size;

    auto label = engine::Label::create(text, face, size);
    label->setColor(colourOf(params));
    label->setAnchorPoint({0, 1});
    // Measured before an image can empty the label, since layoutPieces places the next piece by
    // this size.
    lastDrawn_ = label->getContentSize();
    if (!params.contains("type")) {
        label->setPosition(at);
        ++numLabel;
        return addChild(std::move(label));
    }

    auto button = engine::Button::create(corePicture(kClickBack));
    button->setScale9Enabled(true);
    // As tall as the drawn text (about 1.45 times the font size), so that the underline along
    // the bottom of the background runs beneath the baseline, not through the letters.
    const engine::Size box{params["width"].get<float>(), std::max(size, lastDrawn_.height)};
    button->setContentSize(box);
    button->setAnchorPoint({0, 1});
    button->setPosition(at);
    button->setSwallowTouches(false);
    // The name is how imageManage finds this label again.
    engine::Label* title = button->addChild(std::move(label), 1, "richText");
    // The text keeps to the button's top-left corner whatever a press does to the button.
    auto settle = [title, box] { title->setPosition(0, box.height); };
    settle();
    button->addTouchEventListener([settle](engine::Widget*, engine::Widget::TouchEventType) { settle(); });
    // The listener receives a copy of the record, taken after the position and size were filled
    // in. The member listener itself is looked up on the click, so it can be set after the
    // constructor has built the buttons.
    button->addClickEventListener([this, settle, record = params](engine::Widget* w) {
        settle();
        if (listener)
            listener(static_cast<engine::Button*>(w), record);
    });
    engine::Button* placed = addChild(std::move(button));
    // Layout goes on from the text's size, which an image then takes over.
    if (params.contains("image"))
        imageManage(placed, params, lastDrawn_.width);
    return placed;
}

// Puts the image over the button's text, stretched to the width the text had and to the height of
// the font size. The record must contain "image", which the caller checks.
void RichLabel::imageManage(engine::Button* object, const engine::Json& params, float useWidth) {
    if (!object)
        return;
    const float size = numberOr(params, "size", kDefaultFontSize);
    auto image =
        engine::Sprite::create(params["image"].is_string() ? params["image"].get<std::string>() : "");
    image->setAnchorPoint({0, 1});
    image->setPosition(0, object->getContentSize().height - kImageDrop);
    const engine::Size own = image->getContentSize();
    // An image without a size keeps its scale, as the division needs both sides above zero. One of
    // 40 by 20 over text 80 wide at size 20 is scaled by 2 and 1.
    if (own.width > 0 && own.height > 0)
        image->setScale(useWidth / own.width, size / own.height);
    const auto effect = params.find("effect");
    // Anything except a missing field, null or false starts the movement, even the number 0. Each
    // round goes up and down by the same amount, so the image does not drift.
    if (effect != params.end() && !effect->is_null() && !(effect->is_boolean() && !effect->get<bool>()))
        image->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kBobTime, {0, kBobHeight}),
                                     engine::MoveBy::create(kBobTime, {0, -kBobHeight}))));
    object->addChild(std::move(image), 2, "imageSprite");
    // The label is emptied, not removed: the button's touch and click handlers still hold a
    // pointer to it and set its position.
    if (auto* label = dynamic_cast<engine::Label*>(object->getChildByName("richText")))
        label->setString("");
}

// Walks the records in order, which automaticNewline leaves sorted by row, and places each behind
// the one before by its drawn width. The first record therefore starts at (0, 0).
void RichLabel::layoutPieces() {
    float x = 0;
    float top = 0;
    int row = 1;
    float prevW = 0;
    float prevH = 0;
    const float rowSpace = numberOr(param_, "rowSpace", kDefaultRowSpace);
    for (auto& r : renders_) {
        if (r["row"].get<int>() == row) {
            x += prevW;
        } else {
            x = 0;
            // Moves down by the height of the last piece drawn in the row above plus the spacing.
            // With pieces 20 high and a spacing of -4, the rows start at y 0, -16 and -32.
            top += prevH + rowSpace;
            row = r["row"].get<int>();
        }
        r["x"] = x;
        r["y"] = -top;
        // The position must be in the record before this call, which reads it and also refreshes
        // lastDrawn_ for the two lines below.
        engine::Node* made = creatViewObj(r);
        prevW = lastDrawn_.width;
        prevH = lastDrawn_.height;
        if (keepNodes_)
            labelNumTab[r["tag"].get<int>()] = made;
    }
    realWidth = x + prevW;
    realHeight = top;
}

}  // namespace core
