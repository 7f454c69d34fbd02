#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/Screen.h"
#include "tests/support/Paths.h"

namespace test {

/// A screen, a folder for resource files, and the log.
class ResourceFileTest : public testing::Test {
protected:
    /// One change to a sound file, and a word of the line that must refuse it.
    struct Damage {
        std::string from;
        std::string to;
        std::string fault;

        std::string Of(std::string text) const { return text.replace(text.find(from), from.size(), to); }
    };

    ResourceFileTest() {
        engine::setLogSink([this](auto, auto, std::string_view text) { m_log.emplace_back(text); });
    }
    ~ResourceFileTest() override { engine::setLogSink({}); }

    /// A picture of 48 x 16 pixels: a red, a green and a blue square.
    void WriteSquares(const std::string& name) {
        constexpr engine::Color kColours[] = {kRed, kGreen, kBlue};
        engine::Image image(48, 16);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.at(x, y) = kColours[x / 16];
        ASSERT_TRUE(image.savePng(m_folder.Path() / name));
    }

    void ExpectRefusal(const std::string& file, const std::string& fault) {
        EXPECT_THAT(m_log, testing::ElementsAre(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(fault))));
        m_log.clear();
    }

    TempDir m_folder;
    Screen m_screen;
    std::vector<std::string> m_log;
};

}  // namespace test
