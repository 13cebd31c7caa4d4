// The desktop window's first size: the design size where the display's
// usable area holds it with the window's frame, else the largest 4:3 that
// does.

#include <gtest/gtest.h>

#include "host/WindowFit.h"

namespace host::test {
namespace {

struct FitCase {
    const char* name;
    engine::Size usable;
    WindowBorders borders;
    engine::Size expected;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FirstWindowSize : public ::testing::TestWithParam<FitCase> {};

TEST_P(FirstWindowSize, FitsTheUsableAreaWithItsFrame) {
    const FitCase& c = GetParam();
    const engine::Size size = firstWindowSize({1024, 768}, c.usable, c.borders);
    EXPECT_EQ(size, c.expected);
    EXPECT_LE(size.width + c.borders.left + c.borders.right, c.usable.width);
    EXPECT_LE(size.height + c.borders.top + c.borders.bottom, c.usable.height);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FirstWindowSize,
    ::testing::Values(FitCase{"fullHd", {1920, 1050}, {37, 1, 1, 1}, {1024, 768}},
                      // A 1366 x 768 laptop with a 32 px panel and a 37 px title bar.
                      FitCase{"laptopWithPanel", {1366, 736}, {37, 1, 1, 1}, {928, 696}},
                      FitCase{"laptopNoWindowManager", {1366, 768}, {}, {1024, 768}},
                      FitCase{"framesUnknownYet", {1366, 768}, kLikelyBorders, {964, 723}},
                      FitCase{"tinyScreen", {640, 480}, {20, 0, 0, 0}, {612, 459}}),
    [](const ::testing::TestParamInfo<FitCase>& c) { return std::string(c.param.name); });

} // namespace
} // namespace host::test
