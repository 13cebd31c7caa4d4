#pragma once
// Shared by the format tests: a headless stage, pictures of known sizes,
// the sample files and the log lines a load writes.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/Pictures.h"
#include "engine/headless/HeadlessApp.h"

namespace engine::test {

// Whole contents of a file; empty when it cannot be read.
inline std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// A compiled layout or other sample from the test data.
inline std::string sampleBytes(const std::string& name) { return readFileBytes(std::string(WP_FORMATS_DATA_DIR) + "/" + name); }
inline std::string sourceBytes(const std::string& name) { return readFileBytes(std::string(WP_FORMATS_SOURCE_DIR) + "/" + name); }

// A damaged copy of a text sample: `from` replaced once by `to`.
struct TextDamage {
    const char* what;
    const char* from;
    const char* to;
    const char* problem; // part of the expected log line
};

inline std::string damaged(std::string text, const TextDamage& d) {
    const auto at = text.find(d.from);
    if (at == std::string::npos) ADD_FAILURE() << "the sample lacks \"" << d.from << "\"";
    else text.replace(at, std::string_view(d.from).size(), d.to);
    return text;
}

// Test names from the `what` of a table of cases, or from a file name.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string n;
        if constexpr (std::is_convertible_v<P, std::string>) n = info.param;
        else n = info.param.what;
        for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    }
};

class FormatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<HeadlessApp>(Size{1024, 768});
        for (auto [name, w, h] : {std::tuple{"bg.png", 1024, 768}, {"item.png", 40, 30}, {"star.png", 8, 8},
                                  {"head.png", 20, 10}, {"body.png", 30, 60}}) {
            Pictures::shared().add(name, Texture::create(w, h));
        }
        setLogSink([this](LogPriority, const std::string& tag, const std::string& message) {
            logLines_.push_back(tag + ": " + message);
        });
        scene_ = Scene::create();
        Stage::shared().runScene(scene_);
        app_->step();
    }
    void TearDown() override {
        setLogSink({});
        app_.reset();
        Pictures::shared().clear();
    }

    // The lines logged under one tag ("layout", "armature", "particles").
    std::vector<std::string> linesOf(const std::string& tag) const {
        std::vector<std::string> lines;
        for (const auto& l : logLines_) {
            if (l.starts_with(tag + ": ")) lines.push_back(l);
        }
        return lines;
    }

    // Exactly one line under `tag`, naming `file` and the problem.
    void expectOneRefusal(const std::string& tag, const std::string& file, const std::string& problem) const {
        const auto lines = linesOf(tag);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file + ": "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(problem), std::string::npos) << lines[0];
    }

    std::unique_ptr<HeadlessApp> app_;
    Scene* scene_ = nullptr;
    std::vector<std::string> logLines_;
};

} // namespace engine::test
