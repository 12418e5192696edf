// A font whose glyph data is damaged (its headers intact) must not make texts vanish: the label
// logs it and draws with the next font. The damaged copies are made here from installed fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/Label.h"
#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

const FontFace kNoto{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2};
const FontFace kWqy{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0};
const FontFace kDejaVu{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0};

std::uint32_t be32(const std::vector<std::uint8_t>& b, size_t at) {
    return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) |
           (std::uint32_t{b.at(at + 2)} << 8) | b.at(at + 3);
}

// The data of a CFF INDEX at `at`: [first, end) past its count and offsets.
std::pair<size_t, size_t> indexData(const std::vector<std::uint8_t>& b, size_t at) {
    const size_t count = (b.at(at) << 8) | b.at(at + 1);
    if (count == 0)
        return {at + 2, at + 2};
    const size_t offSize = b.at(at + 2);
    const auto offset = [&](size_t i) {
        size_t v = 0;
        for (size_t k = 0; k < offSize; ++k)
            v = (v << 8) | b.at(at + 3 + i * offSize + k);
        return v;
    };
    const size_t base = at + 3 + (count + 1) * offSize - 1;  // offsets count from 1
    return {base + offset(0), base + offset(count)};
}

// The CharStrings offset in a CFF table's top DICT (operator 17), from the table's start.
size_t charStringsOffset(const std::vector<std::uint8_t>& b, size_t cff) {
    const size_t names = cff + b.at(cff + 2);
    const auto [top, topEnd] = indexData(b, indexData(b, names).second);
    long operand = 0;
    for (size_t i = top; i < topEnd;) {
        const int b0 = b.at(i);
        if (b0 == 17)
            return static_cast<size_t>(operand);
        if (b0 == 12)
            i += 2;
        else if (b0 <= 21)
            i += 1;
        else if (b0 == 28)
            operand = static_cast<std::int16_t>((b.at(i + 1) << 8) | b.at(i + 2)), i += 3;
        else if (b0 == 29)
            operand = static_cast<std::int32_t>(be32(b, i + 1)), i += 5;
        else if (b0 == 30) {
            while ((b.at(++i) & 0x0F) != 0x0F && (b.at(i) & 0xF0) != 0xF0) {
            }
            ++i;
        } else if (b0 <= 246)
            operand = b0 - 139, i += 1;
        else if (b0 <= 250)
            operand = (b0 - 247) * 256 + b.at(i + 1) + 108, i += 2;
        else
            operand = -(b0 - 251) * 256 - b.at(i + 1) - 108, i += 2;
    }
    return 0;
}

enum class Damage { WholeTable, GlyphProgramsOnly };

// A copy of `face` with the bytes of its outline table (glyf or CFF) replaced by noise, or only
// the glyph programs inside CFF; the table directory, cmap, metrics (and CFF's own indexes) stay
// as they were. Returns how many bytes were scrambled.
size_t writeDamagedCopy(const FontFace& face, const std::string& to, Damage damage = Damage::WholeTable) {
    std::ifstream in(face.path, std::ios::binary);
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    size_t dir = 0;  // the face's table directory
    if (b.size() > 12 && std::equal(b.begin(), b.begin() + 4, "ttcf"))
        dir = be32(b, 12 + 4 * static_cast<size_t>(face.index));
    const size_t tables = (b.at(dir + 4) << 8) | b.at(dir + 5);
    std::mt19937 noise(7);
    size_t scrambled = 0;
    for (size_t i = 0; i < tables; ++i) {
        const size_t rec = dir + 12 + 16 * i;
        const std::string tag(b.begin() + static_cast<long>(rec), b.begin() + static_cast<long>(rec) + 4);
        size_t from = be32(b, rec + 8), end = from + be32(b, rec + 12);
        if (tag != "glyf" && tag != "CFF ")
            continue;
        if (damage == Damage::GlyphProgramsOnly && tag == "CFF ")
            std::tie(from, end) = indexData(b, from + charStringsOffset(b, from));
        for (size_t k = from; k < end && k < b.size(); ++k)
            b[k] = static_cast<std::uint8_t>(noise());
        scrambled += end - from;
    }
    std::ofstream(to, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return scrambled;
}

class FontFallbackTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        old_ = setLogSink([this](LogLevel, std::string_view s) { log_.emplace_back(s); });
    }
    void TearDown() override {
        setLogSink(old_);
        SceneFixture::TearDown();
    }

    static void useFonts(std::vector<FontFace> defaults) {
        FontCache::install(std::make_unique<FontCache>(std::move(defaults)));
    }

    // Lit pixels of a white label drawn on black, in a scene of its own.
    int ink(const std::string& text, const std::string& font = "") {
        Director::reset();
        Director::install(std::make_unique<Director>());
        auto s = Scene::create();
        scene = s.get();
        Director::instance().runWithScene(std::move(s));
        auto* label = scene->addChild(Label::create(text, font, 30));
        label->setPosition({512, 384});
        const auto px = renderFrame();
        int lit = 0;
        for (size_t i = 0; i < px.size(); i += 4)
            lit += px[i] > 128;
        return lit;
    }

    [[nodiscard]] long linesNaming(const std::string& what) const {
        return std::count_if(log_.begin(), log_.end(),
                             [&](const std::string& l) { return l.find(what) != std::string::npos; });
    }

    std::vector<std::string> log_;
    LogSink old_;
};

TEST_F(FontFallbackTest, DamagedGlyphsGiveWayToTheNextFontWithOneLogLine) {
    struct Case {
        const char* name;
        FontFace damaged;
        Damage damage;
        FontFace next;
        std::string text;
    };
    const Case cases[] = {
        {"TrueType collection, Chinese", kWqy, Damage::WholeTable, kNoto, "——赵妈妈  五岁孩子的家长"},
        {"CFF collection, Chinese", kNoto, Damage::GlyphProgramsOnly, kWqy, "用心陪伴每一个孩子快乐成长"},
        {"CFF collection, unreadable", kNoto, Damage::WholeTable, kWqy, "用心陪伴每一个孩子快乐成长"},
        {"TrueType, Latin", kDejaVu, Damage::WholeTable, kWqy, "ID : ea77c1a2-5bea-4585 and more!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string copy = dir / ("damaged-" + std::to_string(&c - cases) + ".ttc");
        ASSERT_GT(writeDamagedCopy(c.damaged, copy, c.damage), 1000u);
        const FontFace damaged{copy, c.damaged.index};
        useFonts({c.next});
        const int healthy = ink(c.text), healthyToo = ink(c.text + "!");
        ASSERT_GT(healthy, 100);
        log_.clear();
        useFonts({damaged, c.next});
        EXPECT_EQ(ink(c.text), healthy);
        EXPECT_EQ(ink(c.text + "!"), healthyToo);  // falls back again, without another line
        EXPECT_EQ(linesNaming(copy), 1) << (log_.empty() ? "" : log_.front());
    }
}

TEST_F(FontFallbackTest, ADamagedFontFileAskedForByNameFallsBackToTheDefault) {
    const std::string copy = dir / "damaged.ttf";
    ASSERT_GT(writeDamagedCopy(kDejaVu, copy), 1000u);
    useFonts({kNoto});
    const int healthy = ink("Hello 你好");
    log_.clear();
    EXPECT_EQ(ink("Hello 你好", copy), healthy);
    EXPECT_EQ(linesNaming(copy), 1);
}

TEST_F(FontFallbackTest, HealthyFontsLogNothing) {
    // Spaces (ASCII and ideographic), line breaks and characters a face lacks are no damage.
    const std::string text = "Hello  world\n你好　世界 ， 。\t😀";
    for (const FontFace& face : {kNoto, kWqy, kDejaVu}) {
        SCOPED_TRACE(face.path);
        useFonts({face, kNoto});
        EXPECT_GT(ink(text), 100);
    }
    EXPECT_TRUE(log_.empty()) << log_.front();
}

}  // namespace
}  // namespace engine
