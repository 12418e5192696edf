#pragma once
// Damaged copies of a real clip, as the world sends them: cut at lengths around the header and
// the first pictures (where decoders open with an unknown pixel format), cut in half, and random
// bytes with a clip's name.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace engine::test {

struct DamagedClip {
    std::string label;
    std::string bytes;
};

inline std::vector<DamagedClip> damagedClips(const std::filesystem::path& clip) {
    std::ifstream in(clip, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    std::vector<DamagedClip> out;
    if (whole.size() < 10000)
        return out;  // the caller asserts on an empty table
    for (std::size_t n : {0, 100, 1000, 2000, 2500, 3000, 5000})
        out.push_back({"cut at " + std::to_string(n), whole.substr(0, n)});
    out.push_back({"cut in half", whole.substr(0, whole.size() / 2)});
    std::mt19937 random(11);
    std::string noise(whole.size(), '\0');
    for (char& c : noise)
        c = static_cast<char>(random() & 0xff);
    out.push_back({"random bytes", noise});
    return out;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine::test
