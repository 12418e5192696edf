#pragma once
// The study-screen fixture with what the spelling and test panels need besides: their images at
// the generated sizes, empty sound files (the recording audio logs only files that exist), a
// seeded random source, and helpers that drag a panel's tiles home.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../study/StudyFixture.h"
#include "engine/device/Device.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/entity/Words.h"
#include "pimberly/view/rightdialog/RightDialog.h"
#include "pimberly/view/studaynode/StudayNode.h"

class SpellFixture : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        engine::Device::instance().random().setSeed(11);
        writePng("image/word/Lumo_UI2_frameBG1.png", 960, 460);
        writePng("image/word/Lumo_UI2_frameBG1_1.png", 106, 106);
        writePng("image/word/ui2_W.png", 84, 84);
        writePng("image/word/ui2_Z.png", 84, 84);
        for (const char* s :
             {"music/dialogue_right1.mp3", "music/dialogue_right3.mp3", "music/dialogue_studyfinish.mp3",
              "music/dialogue_right.mp3", "music/dialogue_wrong.mp3", "music/dialogue_testfinish.mp3"})
            writeFile(s);
        for (int i = 1; i <= 26; ++i) {
            const std::string id = std::to_string(i);
            writePng(AssetNames::letterTile(id), 86, 86);
            writeFile(AssetNames::letterSound(id));
        }
    }

    // An empty file under res/.
    void writeFile(const std::string& rel) {
        const std::filesystem::path path = tmp / ("res/" + rel);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "";
    }
    void writeWord(int house, int card) {
        writeFile(AssetNames::wordSound(wordRow(house, card)["word"].get<std::string>()));
    }

    // A study panel of the house on a fresh scene, bottom centre at the screen's bottom centre.
    pim::StudayNode* makePanel(int house, pim::StudayNode::PanelCallback cb = {}) {
        auto* scene = runScene();
        auto panel = std::make_unique<pim::StudayNode>(
            pim::StudayNode::Config{.mark = house, .card = 1, .callback = std::move(cb)});
        panel->setPosition(512, 0);
        return scene->addChild(std::move(panel), 1);
    }
    // Starts at the card and waits until its tiles take touches (5 s, then 1.9 s).
    void startAt(pim::StudayNode* panel, int card) {
        panel->toStudayNum(card);
        advance(5.f + 1.9f + 0.05f);
    }
    // Drags from one screen point so that the held tile's image is released at `dropImage`.
    void drag(engine::Vec2 from, engine::Vec2 dropImage) {
        const engine::Vec2 finger = dropImage - engine::Vec2(0, pim::SpellRules::kLift);
        down(from.x, from.y);
        ticks(1);
        move((from.x + finger.x) / 2, (from.y + finger.y) / 2);
        ticks(1);
        move(finger.x, finger.y);
        ticks(1);
        up(finger.x, finger.y);
        ticks(1);
    }
    // Every loose tile dragged onto a free slot of its letter, in letter order.
    void spellByDrags(pim::StudayNode* panel) {
        for (size_t i = 0; i < panel->getTiles().size(); ++i) {
            const pim::Words* tile = panel->getTiles()[i];
            if (tile->answer)
                continue;
            const auto& slots = panel->getSlots();
            for (size_t s = 0; s < slots.size(); ++s) {
                if (!slots[s].on && slots[s].num == tile->num) {
                    drag(panel->tileOnScreen(tile), panel->slotOnScreen(static_cast<int>(s)));
                    break;
                }
            }
        }
    }
    [[nodiscard]] bool played(const std::string& file) const {
        for (const auto& c : audioCalls()) {
            if (c.find("playEffect " + file + " ") != std::string::npos)
                return true;
        }
        return false;
    }
    [[nodiscard]] int playCount(const std::string& file) const {
        int n = 0;
        for (const auto& c : audioCalls())
            n += c.find("playEffect " + file + " ") != std::string::npos ? 1 : 0;
        return n;
    }
    // Waits for the celebration's arm and clicks it; false when no celebration shows.
    bool closeCelebration() {
        advance(1.8f);
        for (auto* n : engine::Director::instance().getRunningScene()->getChildren()) {
            if (auto* d = dynamic_cast<pim::RightDialog*>(n)) {
                d->close();
                return true;
            }
        }
        return false;
    }
    void learnAllBut(int house, int card) {
        for (int c = 1; c <= 15; ++c) {
            if (c != card)
                (*player().cardRecord(house, c))["onGet"] = true;
        }
    }
};
