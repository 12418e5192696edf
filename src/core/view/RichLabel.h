#pragma once
// A text of pieces, each in its own colour, some clickable and some shown as images, wrapped
// character by character into rows of a given width. The input is a JSON array of piece records
// ([{"text": "…", "color": "FF0000", "type": 1, "image": "…"}]) or a bracket markup
// ("[color=FF0000 type=2]去看看[/color]"). Widths are counted in units: a character drawn as
// wide as the font size measures 3. What it draws hangs below its origin, the first row's top
// on y = 0; its own size is 1 × 1.
//
//   auto label = std::make_unique<core::RichLabel>(engine::Json{{"str", text}, {"fontSize", 24}});
//   label->setClickEventListener([](engine::Button*, const engine::Json& piece) { open(piece["number"]); });
//   scene->addChild(std::move(label))->setPosition(20, 700);
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/render/Types.h"
#include "engine/scene/Scene.h"

namespace engine {
class Button;
}

namespace core {

class RichLabel : public engine::Layer {
public:
    static constexpr int ChineseSize = 3;
    static constexpr const char* kClickBack = "img/wsk.png";
    using ClickListener = std::function<void(engine::Button* button, const engine::Json& piece)>;

    // param: str, font, fontSize, rowWidth, rowSpace (completed with the defaults). With
    // autoWidth on Android the row is 50 narrower; with labelNode every drawn piece is kept by tag.
    explicit RichLabel(engine::Json param = engine::Json::object(), bool autoWidth = false,
                       bool labelNode = false);

    void setClickEventListener(ClickListener eventName) { listener = std::move(eventName); }

    // Six hexadecimal digits, two each for red, green and blue; another length is white.
    [[nodiscard]] static engine::Color3B GetTextColor(const std::string& xStr);
    // A JSON colour: a text as above, a number by its decimal digits.
    [[nodiscard]] static engine::Color3B GetTextColor(const engine::Json& value);
    // Width of a text in units at a font size, each character measured alone.
    [[nodiscard]] double accountTextLen(const std::string& str, float tsize) const;
    // The characters (cut by their UTF-8 lead bytes) and the length in bytes.
    [[nodiscard]] static std::pair<std::vector<std::string>, std::size_t> comminuteText(
        const std::string& str);

    // The steps of building, each usable on its own.
    [[nodiscard]] std::vector<engine::Json> parseString(const std::string& str,
                                                        const engine::Json& param) const;
    [[nodiscard]] std::vector<engine::Json> parseString1(const std::string& str,
                                                         const engine::Json& param) const;
    // Cuts the pieces into render pieces, one per row a piece touches; fills the row texts.
    std::vector<engine::Json> automaticNewline(const std::vector<engine::Json>& var);
    // Draws one render piece (x and y already set); the node drawn.
    engine::Node* creatViewObj(engine::Json& params);
    void imageManage(engine::Button* object, const engine::Json& params, float useWidth);

    [[nodiscard]] const engine::Json& getParam() const { return param_; }
    [[nodiscard]] const std::string& getFont() const { return font; }
    [[nodiscard]] const std::map<int, std::string>& getPtab() const { return ptab; }
    [[nodiscard]] double getStrNum() const { return strNum; }
    [[nodiscard]] float getRealWidth() const { return realWidth; }
    [[nodiscard]] float getRealHeight() const { return realHeight; }
    [[nodiscard]] const std::map<int, engine::Node*>& getLabelNumTab() const { return labelNumTab; }
    [[nodiscard]] int getNumLabel() const { return numLabel; }
    [[nodiscard]] const std::vector<engine::Json>& getRenderPieces() const { return renders_; }

private:
    void completeParam(bool autoWidth);
    void layoutPieces();
    [[nodiscard]] int rowCapacity(float size) const;
    [[nodiscard]] engine::Json makePiece(engine::Json piece, int number, const engine::Json& param) const;

    engine::Json param_;
    std::string font;
    std::map<int, std::string> ptab;
    double strNum = 0;
    float realWidth = 0;
    float realHeight = 0;
    std::map<int, engine::Node*> labelNumTab;
    bool keepNodes_ = false;
    int numLabel = 0;
    ClickListener listener;
    std::vector<engine::Json> renders_;
    engine::Size lastDrawn_;  // of the text of the piece drawn last
};

}  // namespace core
