#include "engine/filesystem/ArchiveSource.h"

#include "engine/base/Log.h"

namespace engine {

// Archive reading arrives with the archive service; until then no archive opens.
std::unique_ptr<ArchiveSource> ArchiveSource::open(const std::string& zipPath) {
    logError("archive not readable: " + zipPath);
    return nullptr;
}

}  // namespace engine
