// The host's game shop: the game's archive is the same bytes at every start, so its digest in
// the manifest stays and the downloader keeps the copy it checked before.
#include <gtest/gtest.h>
#include <zip.h>

#include <ctime>
#include <string>

#include "tools/demohost/GameShop.h"

namespace {

// Each entry's name and time (as libzip reads the archive's local time back).
std::vector<std::pair<std::string, std::time_t>> entriesOf(const std::string& bytes) {
    std::vector<std::pair<std::string, std::time_t>> out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
    if (!z) {
        zip_source_free(src);
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) == 0)
            out.emplace_back(st.name, st.mtime);
    }
    zip_close(z);
    return out;
}

TEST(GameShop, TheArchiveCarriesFixedTimesSoEveryStartMakesTheSameBytes) {
    const std::string archive = demohost::GameShop::archiveOf("pim", "pimberly.init");
    const auto entries = entriesOf(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "pim/game.json");
    std::tm first{};
    first.tm_year = 80;
    first.tm_mday = 1;
    first.tm_isdst = -1;
    EXPECT_EQ(entries[0].second, std::mktime(&first)) << "an entry keeps the time it was made";
    EXPECT_EQ(demohost::GameShop::archiveOf("pim", "pimberly.init"), archive);
}

}  // namespace
