// randomplay: writes a seeded random-play scenario (see RandomPlay.h) to stdout or to -o FILE.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/randomplay/RandomPlay.h"

// Parses the options, generates the whole scenario in memory, then writes it to stdout or the
// named file. Help goes to stdout with code 0, bad options to stderr with theirs, and a write seen
// to fail returns 1.
int main(int argc, char** argv) {
    auto parsed = randomplay::Options::parse(argc, argv);
    if (auto* err = std::get_if<randomplay::Options::Error>(&parsed)) {
        std::fputs(err->message.c_str(), err->exitCode == 0 ? stdout : stderr);
        return err->exitCode;
    }
    const auto& options = std::get<randomplay::Options>(parsed);
    const std::string text = randomplay::generate(options);
    if (options.outFile.empty()) {
        std::cout << text;
        return std::cout.good() ? 0 : 1;
    }
    // Binary mode keeps each "\n" as it is, also on Windows.
    std::ofstream out(options.outFile, std::ios::binary);
    out << text;
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", options.outFile.c_str());
        return 1;
    }
    return 0;
}
