// Feeds arbitrary bytes to the headless script's line reader and command
// parser, line by line as the runner reads them; every error answer must be
// printable and short.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

#include "engine/formats/Messages.h"
#include "host/ScriptCommand.h"
#include "host/ScriptLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (;;) {
        const auto read = host::script::readLine(in, line);
        if (read == host::script::LineRead::End) break;
        if (line.size() > host::script::kMaxScriptLine) std::abort();
        std::string message;
        if (read == host::script::LineRead::TooLong) {
            message = host::script::tooLongMessage(line);
            host::script::skipRestOfLine(in);
        } else {
            const auto command = host::script::parseLine(line);
            if (const auto* error = std::get_if<host::script::Error>(&command)) message = error->message;
        }
        // An answer quotes at most a short start of any word.
        if (message.size() > 1024) std::abort();
        for (const char c : engine::formats::printable(message))
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) std::abort();
    }
    return 0;
}
