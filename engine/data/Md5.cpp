/*
 * Computes MD5 through OpenSSL's digest interface, for bytes in memory or for a file read in
 * blocks. Both paths start a context, feed it and let finish() close it and write the hex text.
 * The context and the file handle free themselves on every early return.
 */
#include "engine/data/Md5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct CtxDeleter {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_MD_CTX, CtxDeleter>;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

Ctx startMd5() {
    Ctx ctx(EVP_MD_CTX_new());
    // A context that cannot be initialised is dropped, so callers need only test for null.
    if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        ctx.reset();
    return ctx;
}

std::optional<std::string> finish(EVP_MD_CTX* ctx) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx, digest, &len) != 1)
        return std::nullopt;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: the byte 0x9f gives "9f".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    Ctx ctx = startMd5();
    if (!ctx || EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) {
        logError("md5: digest unavailable");
        return "";
    }
    // Failure is an empty string here, where md5File() returns nothing.
    return finish(ctx.get()).value_or("");
}

std::optional<std::string> md5File(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f)
        return std::nullopt;
    Ctx ctx = startMd5();
    if (!ctx)
        return std::nullopt;
    char buf[64 * 1024];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f.get())) > 0)
        if (EVP_DigestUpdate(ctx.get(), buf, got) != 1)
            return std::nullopt;
    // fread() returns 0 both at the end and on an error; without this check a partly read file
    // would get a digest.
    if (std::ferror(f.get()))
        return std::nullopt;
    return finish(ctx.get());
}

}  // namespace engine
