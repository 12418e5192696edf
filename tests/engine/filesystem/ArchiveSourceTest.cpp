/*
 * Makes ZIP files with libzip, with common archivers and with deliberate damage, then reads them
 * through FileUtils or straight through ArchiveSource. The rule being checked is that an entry is
 * served whole or refused with a log line, and that one refused entry leaves the others readable.
 * The fixture joins the log lines into one string; tests that take several steps clear it in
 * between, so a check sees only the lines of its own step.
 */
#include "engine/filesystem/ArchiveSource.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "tests/engine/filesystem/TempDir.h"
#include "tests/support/Tools.h"

namespace engine {
namespace {

// Writes a ZIP with the given entries; `store` keeps the data uncompressed so tests can damage it.
void makeZip(const std::string& path, const std::map<std::string, std::string>& entries, bool store = false) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // A failed ASSERT leaves only this helper: the calling test is marked as failed but goes on.
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : entries) {
        // A name ending in '/' becomes a folder entry and its data is ignored. Names must not be
        // empty, since back() on an empty string is undefined.
        if (name.back() == '/') {
            ASSERT_GE(zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        // The final 0 leaves the buffer in the caller's hands. libzip reads it only in zip_close,
        // so the map has to outlive that call.
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        zip_int64_t idx = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(idx, 0);
        if (store)
            zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
    }
    // The archive is written here; the calls above only queue entries, so a write error shows up
    // at this point.
    ASSERT_EQ(zip_close(z), 0);
}

// Reads raw bytes; a file that cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink writes into this fixture, so TearDown must put the old one back before the
        // fixture goes away.
        previous = setLogSink([this](LogLevel, std::string_view line) { lines += std::string(line) + "\n"; });
    }
    void TearDown() override { setLogSink(previous); }

    test::TempDir dir;
    std::string lines;
    LogSink previous;
};

TEST_F(ArchiveTest, MountedArchiveServesItsFiles) {
    std::string zip = dir / "game.zip";
    std::string big(100000, 'z');
    makeZip(zip, {{"src/main.lua", "print('hi')"}, {"src/", ""}, {"img/熊.png", big}, {"empty.txt", ""}});

    FileUtils files;
    files.setDefaultRoot(dir.path());
    files.createDirectory(dir / "res");
    std::ofstream(dir / "res/main.lua") << "on disk";
    files.addSearchPath("res");
    ASSERT_TRUE(files.mountArchive(zip));
    EXPECT_TRUE(files.mountArchive(zip));  // mounting twice is harmless

    EXPECT_EQ(files.getStringFromFile("src/main.lua"), "print('hi')");
    EXPECT_EQ(files.getStringFromFile("./src/main.lua"), "print('hi')");
    EXPECT_EQ(files.getStringFromFile("img/熊.png"), big);
    EXPECT_EQ(files.getStringFromFile("empty.txt"), "");
    // An entry has no path of its own on disk, so its full name joins the archive path and the
    // entry name with "zip:" and '#'.
    EXPECT_EQ(files.fullPathForFilename("src/main.lua"), "zip:" + zip + "#src/main.lua");
    EXPECT_EQ(files.getStringFromFile("main.lua"), "on disk");  // folders come before archives
    EXPECT_FALSE(files.isFileExist("src/"));                    // a folder entry is no file
    EXPECT_FALSE(files.getStringFromFile("src/other.lua"));

    // One call is enough although the archive was mounted twice: the second mount added nothing
    // that has to be undone.
    files.unmountArchive(zip);
    EXPECT_FALSE(files.isFileExist("src/main.lua"));
}

TEST_F(ArchiveTest, UnreadableArchivesAreRefusedWithALogLine) {
    FileUtils files;
    EXPECT_FALSE(files.mountArchive(dir / "missing.zip"));
    std::ofstream(dir / "junk.zip") << "this is not a zip file at all";
    EXPECT_FALSE(files.mountArchive(dir / "junk.zip"));
    std::ofstream(dir / "zero.zip").close();
    // A file without any bytes is refused as well, rather than taken for an archive with no
    // entries.
    EXPECT_FALSE(ArchiveSource::open(dir / "zero.zip"));
    EXPECT_NE(lines.find("missing.zip"), std::string::npos);
    EXPECT_NE(lines.find("junk.zip"), std::string::npos);
}

TEST_F(ArchiveTest, DamagedEntryReadsAsNothing) {
    std::string zip = dir / "bad.zip";
    std::string payload(4000, 'p');
    // Stored without compression, the payload stands in the file byte for byte, so it can be found
    // and a single byte of it changed.
    makeZip(zip, {{"a.txt", payload}}, /*store=*/true);
    std::string bytes = readAll(zip);
    auto at = bytes.find(payload);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 100] = 'X';
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;

    auto source = ArchiveSource::open(zip);
    ASSERT_TRUE(source);
    // The headers are untouched, so the entry is still listed. The change shows only when the data
    // is read and no longer matches its CRC-32.
    EXPECT_TRUE(source->contains("a.txt"));
    EXPECT_FALSE(source->read("a.txt"));
    EXPECT_NE(lines.find("a.txt"), std::string::npos);
}

// Sound archives as standard tools write them, each holding a.txt ("hello") and b.bin (random).
TEST_F(ArchiveTest, ArchivesFromStandardToolsReadWhole) {
    for (const char* tool : {"zip", "bsdtar", "7z", "python3"})
        ASSERT_TRUE(test::haveTool(tool)) << tool << " is missing (scripts/packages.txt)";
    const std::string in = dir / "in";
    ASSERT_TRUE(test::runShell("mkdir -p '" + in + "' && cd '" + in +
                               "' && printf hello > a.txt && head -c 70000 /dev/urandom > b.bin"));
    // The makers differ in the headers they write. Output to a pipe keeps zip from going back to
    // fill in sizes, so they follow the data; -fz forces ZIP64 fields; two makers put "./" before
    // the names.
    const struct {
        const char* label;
        const char* script;  // run in the input folder, writing $OUT
    } makers[] = {
        {"bsdtar deflated", "bsdtar --format zip -cf \"$OUT\" a.txt b.bin"},
        {"bsdtar stored", "bsdtar --format zip --options zip:compression=store -cf \"$OUT\" a.txt b.bin"},
        {"bsdtar ./ names", "bsdtar --format zip -cf \"$OUT\" ./a.txt ./b.bin"},
        {"zip to a pipe", "zip -q -r - a.txt b.bin | cat > \"$OUT\""},
        {"zip", "zip -q \"$OUT\" a.txt b.bin"},
        {"zip64", "zip -q -fz \"$OUT\" a.txt b.bin"},
        {"7z", "7z a -tzip -bd \"$OUT\" a.txt b.bin >/dev/null"},
        {"python zipfile ./ names",
         "python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED); "
         "z.write('a.txt','./a.txt'); z.write('b.bin','./b.bin'); z.close()\" \"$OUT\""},
    };
    const std::string random = readAll(in + "/b.bin");
    int n = 0;
    for (const auto& m : makers) {
        const std::string zip = dir / ("made" + std::to_string(n++) + ".zip");
        // OUT is a plain shell variable set in the same command line, because that same shell
        // expands $OUT in the script.
        ASSERT_TRUE(test::runShell("cd '" + in + "' && OUT='" + zip + "' && " + m.script)) << m.label;
        // Cleared for each maker, so a log line is blamed on the archive that caused it.
        lines.clear();
        auto source = ArchiveSource::open(zip);
        ASSERT_TRUE(source) << m.label << ": " << lines;
        // Both spellings must find the entry, whichever of them the maker stored.
        for (const char* name : {"a.txt", "./a.txt"}) {
            auto text = source->read(name);
            ASSERT_TRUE(text) << m.label << " " << name << ": " << lines;
            EXPECT_EQ(std::string(text->begin(), text->end()), "hello") << m.label;
        }
        auto bin = source->read("b.bin");
        ASSERT_TRUE(bin) << m.label << ": " << lines;
        EXPECT_EQ(std::string(bin->begin(), bin->end()), random) << m.label;
        // Reading a sound archive must not log anything either, not even a warning.
        EXPECT_EQ(lines, "") << m.label;
    }
}

// One archive whose entries use every method 7z writes: those libzip cannot read are refused one
// by one, with a log line, while the rest read whole.
TEST_F(ArchiveTest, EntriesOfUnreadableMethodsAreRefusedOneByOne) {
    ASSERT_TRUE(test::haveTool("7z")) << "7z is missing (scripts/packages.txt)";
    const std::string in = dir / "in", zip = dir / "methods.zip";
    // Each 7z run adds to the same archive, so it ends up with one entry per method and an
    // encrypted one. Without "|| exit 1" a failing method would go unnoticed, since a loop's
    // status is that of its last round.
    ASSERT_TRUE(
        test::runShell("mkdir -p '" + in + "' && cd '" + in +
                       "' && yes hello | head -c 20000 > t.txt && for m in Deflate BZip2 LZMA PPMd; do "
                       "cp t.txt $m.txt && 7z a -tzip -bd -mm=$m '" +
                       zip +
                       "' $m.txt >/dev/null || exit 1; done && cp t.txt aes.txt && "
                       "7z a -tzip -bd -pSecret -mem=AES256 '" +
                       zip + "' aes.txt >/dev/null"));
    const std::string text = readAll(in + "/t.txt");
    auto source = ArchiveSource::open(zip);
    ASSERT_TRUE(source) << lines;
    for (const char* name : {"Deflate.txt", "BZip2.txt"}) {
        auto data = source->read(name);
        ASSERT_TRUE(data) << name << ": " << lines;
        EXPECT_EQ(std::string(data->begin(), data->end()), text) << name;
    }
    // Whether LZMA can be read depends on how libzip was built, so either the whole text or a log
    // line naming the entry passes. The other two must be refused, as the checks after the loop
    // demand.
    for (const char* name : {"PPMd.txt", "aes.txt", "LZMA.txt"}) {
        lines.clear();
        auto data = source->read(name);
        if (data)
            EXPECT_EQ(std::string(data->begin(), data->end()), text) << name;
        else
            EXPECT_NE(lines.find(name), std::string::npos) << name;
    }
    EXPECT_FALSE(source->read("PPMd.txt"));
    EXPECT_FALSE(source->read("aes.txt"));
}

// A link stores its target's name as its data; it must not read as a file of that content.
TEST_F(ArchiveTest, LinkEntriesAreRefused) {
    ASSERT_TRUE(test::haveTool("zip")) << "zip is missing (scripts/packages.txt)";
    const std::string in = dir / "in", zip = dir / "links.zip";
    // With -y zip stores the link itself; without it the archive would hold a copy of a.txt under
    // the name link.
    ASSERT_TRUE(test::runShell("mkdir -p '" + in + "' && cd '" + in +
                               "' && printf hello > a.txt && ln -s a.txt link && zip -q -y '" + zip +
                               "' a.txt link"));
    auto source = ArchiveSource::open(zip);
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->contains("link"));
    EXPECT_FALSE(source->read("link"));
    EXPECT_NE(lines.find("link"), std::string::npos);
    auto text = source->read("a.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(std::string(text->begin(), text->end()), "hello");
}

// The highest resident size of the process so far, in kilobytes on Linux. It never falls, so the
// difference of two readings shows only growth past the earlier peak.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An entry of five bytes whose headers claim 1 GiB: damage, found without taking that memory.
TEST_F(ArchiveTest, ClaimedSizeIsNeitherTrustedNorAllocated) {
    ASSERT_TRUE(test::haveTool("python3")) << "python3 is missing";
    const std::string zip = dir / "claims.zip";
    // A stored entry has equal sizes in a sound archive, so here the headers already contradict
    // each other. For a deflated entry the false size shows only when the stream ends after five
    // bytes.
    for (const char* method : {"ZIP_DEFLATED", "ZIP_STORED"}) {
        // Overwrites the uncompressed size in both places that hold it: at offset 22 of the local
        // header, which starts the file, and at offset 24 of the central directory record, found
        // by its signature. The compressed size and the data stay as they were.
        ASSERT_TRUE(test::runShell(std::string("python3 -c \"import zipfile,struct,sys\n"
                                               "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.") +
                                   method +
                                   ")\nz.writestr('big.bin',b'hello')\nz.close()\n"
                                   "d=bytearray(open(sys.argv[1],'rb').read())\n"
                                   "struct.pack_into('<I',d,22,1<<30)\n"
                                   "c=d.find(b'PK\\\\x01\\\\x02')\nstruct.pack_into('<I',d,c+24,1<<30)\n"
                                   "open(sys.argv[1],'wb').write(d)\" '" +
                                   zip + "'"))
            << method;
        lines.clear();
        auto source = ArchiveSource::open(zip);
        ASSERT_TRUE(source) << method << ": " << lines;
        const long before = peakKilobytes();
        EXPECT_FALSE(source->read("big.bin")) << method;
        // 64 MiB leaves room for ordinary growth and is still only a sixteenth of the claimed 1
        // GiB.
        EXPECT_LT(peakKilobytes() - before, 64 * 1024) << method << ": the claimed size was allocated";
        EXPECT_NE(lines.find("archive entry damaged"), std::string::npos) << method << ": " << lines;
    }
}

}  // namespace
}  // namespace engine
