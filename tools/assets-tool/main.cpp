// witchparty-assets: looks into the game's asset files.
//
//   witchparty-assets dump FILE
//   witchparty-assets render FILE --out PNG [--movement NAME|INDEX] [--time SECONDS] [--size WxH]
//                            [--background R,G,B]
//   witchparty-assets check DIR
//   witchparty-assets sheet DIR --out PREFIX

#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assets-tool/Check.h"
#include "tools/assets-tool/Dump.h"
#include "tools/assets-tool/Render.h"
#include "tools/assets-tool/Sheet.h"

namespace {

int usage() {
    std::cerr << "usage:\n"
                 "  witchparty-assets dump FILE\n"
                 "  witchparty-assets render FILE --out PNG [--movement NAME|INDEX] [--time SECONDS] [--size WxH]\n"
                 "                                [--background R,G,B]\n"
                 "  witchparty-assets check DIR\n"
                 "  witchparty-assets sheet DIR --out PREFIX\n";
    return 2;
}

// Takes the whole text or nothing: "12" parses, while "12px", " 12", "+12" and an empty text are
// refused. After a refusal `out` may still have changed, as "12px" stores 12 first.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The render options after FILE; false (after a message) when they make no sense.
bool renderOptions(const std::vector<std::string_view>& args, assets_tool::RenderOptions& o) {
    // Options come in pairs of key and value, hence the step of two. A repeated option replaces
    // the earlier value.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            std::cerr << args[i] << " needs a value\n";
            return false;
        }
        const std::string_view key = args[i], value = args[i + 1];
        bool ok = true;
        // from_chars also reads "nan" and "inf" as floats, so the time needs more than a
        // successful parse.
        if (key == "--out") o.out = value;
        else if (key == "--movement") o.movement = value;
        else if (key == "--time") ok = parseNumber(value, o.time) && std::isfinite(o.time) && o.time >= 0 && o.time <= 3600;
        else if (key == "--size") {
            // "800x600" splits at its first x into 800 and 600; "1x2x3" fails because "2x3" is no
            // number.
            const auto x = value.find('x');
            ok = x != std::string_view::npos && parseNumber(value.substr(0, x), o.width) &&
                 parseNumber(value.substr(x + 1), o.height);
        } else if (key == "--background") {
            int rgb[3] = {};
            std::size_t from = 0;
            for (int k = 0; k < 3 && ok; ++k) {
                // The last part runs to the end of the text, so a fourth number leaves a comma in
                // it and fails to parse. In "10,20,30" the parts start at 0, 3 and 6.
                const auto comma = k < 2 ? value.find(',', from) : value.size();
                ok = comma != std::string_view::npos && parseNumber(value.substr(from, comma - from), rgb[k]) &&
                     rgb[k] >= 0 && rgb[k] <= 255;
                from = comma + 1;
            }
            o.hasBackground = ok;
            // A part outside 0 to 255 would be cut short by these casts, but then `ok` is false
            // and the options are refused below.
            o.background = {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                            static_cast<std::uint8_t>(rgb[2])};
        } else {
            std::cerr << "unknown option " << key << '\n';
            return false;
        }
        if (!ok) {
            std::cerr << "bad value for " << key << ": " << value << '\n';
            return false;
        }
    }
    // Catches an --out given with an empty value as well as one left out.
    if (o.out.empty()) std::cerr << "render needs --out PNG\n";
    return !o.out.empty();
}

} // namespace

int main(int argc, char** argv) {
    // The views point into argv, which outlives them; the program's own name is skipped.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() < 2) return usage();
    const std::string target(args[1]);
    if (args[0] == "dump" && args.size() == 2) return assets_tool::dumpFile(target, std::cout, std::cerr);
    if (args[0] == "check" && args.size() == 2) return assets_tool::checkFolder(target, std::cout);
    if (args[0] == "sheet" && args.size() == 4 && args[2] == "--out") {
        return assets_tool::sheetFolder(target, std::string(args[3]), std::cerr);
    }
    // Only what follows FILE is parsed here. A refusal has already printed its reason, so the
    // usage text is not added.
    if (args[0] == "render") {
        assets_tool::RenderOptions options;
        if (!renderOptions({args.begin() + 2, args.end()}, options)) return 2;
        return assets_tool::renderFile(target, options, std::cerr);
    }
    // Unknown commands end here, and so do dump, check and sheet with the wrong number of
    // arguments.
    return usage();
}
