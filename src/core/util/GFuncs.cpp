#include "core/util/GFuncs.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "core/platform/QuilloryNative.h"
#include "engine/action/Actions.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/scene/Label.h"

namespace core {
namespace {

std::optional<double> toNumber(const std::string& text) {
    double v = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (!text.empty() && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return v;
}

engine::Json numberJson(double v) {
    if (std::floor(v) == v && std::abs(v) < 9e15)
        return static_cast<long long>(v);
    return v;
}

}  // namespace

GFuncs::GFuncs(engine::Random& random) : randomNum_(random.next(1000, 50000)) {}

void GFuncs::showToast(const std::string& text) {
    if (engine::Device::instance().platformName() != "android")
        return;
    QuilloryNative::showToast(text);
}

void GFuncs::setLableStr(engine::Label* lab, const std::string& str, bool XorY, float ignoreV) {
    if (!lab) {
        engine::logError(" GFuncs:setLableStr Error: lab 为nil  ， ");
        return;
    }
    const auto& device = engine::Device::instance();
    if (device.platformName() == "android" || device.isDesktop()) {
        std::erase_if(labelHomes_, [](const auto& entry) { return entry.second.life.expired(); });
        auto [it, fresh] = labelHomes_.try_emplace(lab, LabelHome{lab->lifeToken(), lab->getPosition()});
        const engine::Vec2 old = it->second.old;
        if (XorY)
            lab->setPositionX(lab->getPositionX() == old.x ? old.x + ignoreV : old.x);
        else
            lab->setPositionY(lab->getPositionY() == old.y ? old.y + ignoreV : old.y);
    }
    lab->setString(str);
}

float GFuncs::getPDegree(engine::Vec2 posStart, engine::Vec2 posEnd) {
    return static_cast<float>(std::atan2(posEnd.y - posStart.y, posEnd.x - posStart.x) * 180 /
                              std::numbers::pi);
}

bool GFuncs::containsPoint(const engine::Rect& rect, engine::Vec2 point) {
    return rect.containsPoint(point);
}

std::vector<std::string> GFuncs::split(const std::string& str, const std::string& chars,
                                       const Collector& func) {
    std::vector<std::string> list;
    size_t pos = 0;
    while (pos < str.size()) {
        const size_t begin = str.find_first_not_of(chars, pos);
        if (begin == std::string::npos)
            break;
        size_t end = str.find_first_of(chars, begin);
        if (end == std::string::npos)
            end = str.size();
        std::string piece = str.substr(begin, end - begin);
        if (func)
            func(list, piece);
        else
            list.push_back(std::move(piece));
        pos = end;
    }
    return list;
}

std::map<long long, engine::Json> GFuncs::loadCsvFile(const std::string& filePath) {
    std::map<long long, engine::Json> result;
    auto text = engine::FileUtils::instance().getStringFromFile(filePath);
    if (!text) {
        engine::logError("GFuncs:loadCsvFile 读取失败:" + filePath);
        return result;
    }
    const auto lines = split(*text, "\n\r");
    if (lines.size() < 3)
        return result;
    const auto titles = split(lines[0], ",");
    const auto types = split(lines[2], ",");
    for (size_t l = 3; l < lines.size(); ++l) {
        const auto fields = split(lines[l], ",");
        const auto key = fields.empty() ? std::nullopt : toNumber(fields[0]);
        if (!key || std::floor(*key) != *key) {
            engine::log("GFuncs:loadCsvFile 跳过行:" + lines[l]);
            continue;
        }
        engine::Json record = engine::Json::object();
        for (size_t c = 0; c < titles.size() && c < fields.size(); ++c) {
            const std::string type = c < types.size() ? types[c] : "";
            const std::string& field = fields[c];
            engine::log("===:" + titles[c] + ":" + field);
            if (type == "number") {
                if (auto v = toNumber(field))
                    record[titles[c]] = numberJson(*v);
            } else if (type == "boolean") {
                record[titles[c]] = field == "true";
            } else {
                record[titles[c]] = field;
            }
        }
        result[static_cast<long long>(*key)] = std::move(record);
    }
    return result;
}

std::unique_ptr<engine::FiniteTimeAction> GFuncs::getRotateLRAction() {
    using engine::RotateBy;
    auto cycle = engine::Sequence::create(RotateBy::create(0.05f, -5), RotateBy::create(0.03f, 5),
                                          RotateBy::create(0.05f, 5), RotateBy::create(0.03f, -5));
    return engine::Repeat::create(std::move(cycle), 5);
}

std::unique_ptr<engine::FiniteTimeAction> GFuncs::getShakeAction() {
    std::vector<std::unique_ptr<engine::FiniteTimeAction>> steps;
    steps.push_back(engine::ScaleBy::create(0.01f, 3));
    steps.push_back(engine::ScaleTo::create(0.2f, 1));
    steps.push_back(getRotateLRAction());
    steps.push_back(engine::DelayTime::create(0.3f));
    steps.push_back(getRotateLRAction());
    return engine::Sequence::create(std::move(steps));
}

std::unique_ptr<engine::FiniteTimeAction> GFuncs::getLargeSmallAction(float scaleLarge, float scaleSmall) {
    return engine::Sequence::create(engine::ScaleTo::create(0.5f, scaleLarge),
                                    engine::ScaleTo::create(0.2f, scaleSmall));
}

double GFuncs::getRangeNum(double num, double minValue, double maxValue) {
    if (num < minValue)
        return minValue;
    if (num > maxValue)
        return maxValue;
    return num;
}

}  // namespace core
