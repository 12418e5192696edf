#pragma once
// A ZIP archive read as a source of resource files. Nothing in an archive is ever run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ArchiveSource {
public:
    // Opens the archive; nullptr (with a log line) when it cannot be read.
    static std::unique_ptr<ArchiveSource> open(const std::string& zipPath);
    virtual ~ArchiveSource() = default;

    [[nodiscard]] virtual const std::string& path() const = 0;
    [[nodiscard]] virtual bool contains(const std::string& entry) const = 0;
    [[nodiscard]] virtual std::optional<std::vector<std::uint8_t>> read(const std::string& entry) const = 0;
};

}  // namespace engine
