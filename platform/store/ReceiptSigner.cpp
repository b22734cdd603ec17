/*
 * Signs purchase receipts with an RSA key and checks such signatures through OpenSSL. A signer
 * takes its key from a PEM file or makes a new one, and derives the public PEM once, at
 * construction. A receipt is built from the inside out: the purchase data becomes JSON text, that
 * exact text is signed, and both go into a payload that is itself a string in the outer JSON.
 * Checking needs no signer, just the public PEM, the data text and the signature.
 */
#include "platform/store/ReceiptSigner.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Platform::Store {

namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const noexcept { BIO_free(bio); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const noexcept { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// Copies the text out, because BIO_get_mem_data only points into the BIO's own buffer, which goes
// when the caller's BioPtr does.
std::string bioText(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string();
}

std::string publicPem(EVP_PKEY* key) {
    const BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key) != 1) throw std::runtime_error("store key: no public key");
    return bioText(bio.get());
}

std::string privatePem(EVP_PKEY* key) {
    const BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("store key: cannot write");
    return bioText(bio.get());
}

PkeyPtr newKey() {
    PkeyPtr key(EVP_RSA_gen(2048));
    if (!key) throw std::runtime_error("store key: cannot make");
    return key;
}

std::string base64(const std::vector<unsigned char>& bytes) {
    // Base64 turns each started group of 3 bytes into 4 characters: a 256-byte signature gives 4 *
    // 86 = 344. EVP_EncodeBlock also writes a closing NUL, which lands on the string's own
    // terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

// Strict: only whole groups of the standard alphabet, padding at the end only.
std::optional<std::vector<unsigned char>> unbase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > 1 << 16) return std::nullopt;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '+' || c == '/';
        // An '=' counts only in the last two places, and nothing but another '=' may follow it:
        // "TQ==" passes, while "T===" and "TQ=A" are refused.
        if (c == '=' && i + 2 >= text.size()) {
            ++padding;
        } else if (!alphabet || padding > 0) {
            return std::nullopt;
        }
    }
    std::vector<unsigned char> out(text.size() / 4 * 3);
    // EVP_DecodeBlock counts padding as zero bytes, so its result is a multiple of 3: "TQ==" gives
    // 3, and taking off the 2 padding bytes leaves the single byte 'M'.
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) < padding) return std::nullopt;
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace

struct ReceiptSigner::Key {
    PkeyPtr pkey;
};

// key_ is declared before publicKeyPem_ and so is filled first; the public text must be read
// through key_, as the parameter is already empty by then.
ReceiptSigner::ReceiptSigner(std::unique_ptr<Key> key) : key_(std::move(key)), publicKeyPem_(publicPem(key_->pkey.get())) {}
ReceiptSigner::ReceiptSigner(ReceiptSigner&&) noexcept = default;
ReceiptSigner& ReceiptSigner::operator=(ReceiptSigner&&) noexcept = default;
ReceiptSigner::~ReceiptSigner() = default;

ReceiptSigner ReceiptSigner::generate() { return ReceiptSigner(std::make_unique<Key>(Key{newKey()})); }

ReceiptSigner ReceiptSigner::openOrCreate(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kKeyFileName;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file, std::ios::binary);
        const std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
        PkeyPtr key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
        // A file that is there but does not parse stops the call; a new key in its place would
        // leave receipts signed with the old one failing against the new public key.
        if (!key) throw std::runtime_error("store key: unreadable " + file.string());
        return ReceiptSigner(std::make_unique<Key>(Key{std::move(key)}));
    }
    std::filesystem::create_directories(folder);
    PkeyPtr key = newKey();
    const std::string pem = privatePem(key.get());
    {
        // Written owner-only before the key goes in.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     error);
        out << pem;
        if (!out) throw std::runtime_error("store key: cannot write " + file.string());
    }
    return ReceiptSigner(std::make_unique<Key>(Key{std::move(key)}));
}

std::string ReceiptSigner::sign(const std::string& text) const {
    const MdCtxPtr ctx(EVP_MD_CTX_new());
    std::size_t length = 0;
    // The first EVP_DigestSign, given no buffer, only reports the greatest signature length; the
    // second one signs, and the resize keeps what it really wrote.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key_->pkey.get()) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size()) != 1)
        throw std::runtime_error("store key: cannot sign");
    std::vector<unsigned char> signature(length);
    if (EVP_DigestSign(ctx.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size()) != 1)
        throw std::runtime_error("store key: cannot sign");
    signature.resize(length);
    return base64(signature);
}

std::string ReceiptSigner::receipt(const std::string& productId, const std::string& transactionId,
                                   std::int64_t purchaseTimeMs) const {
    const std::string data = purchaseData(productId, transactionId, purchaseTimeMs);
    return assembleReceipt(transactionId, data, sign(data));
}

bool verifySignature(const std::string& publicKeyPem, const std::string& data, const std::string& signatureBase64) {
    const std::optional<std::vector<unsigned char>> signature = unbase64(signatureBase64);
    if (!signature || publicKeyPem.empty()) return false;
    const BioPtr bio(BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())));
    const PkeyPtr key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    const MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) return false;
    // Only 1 means a match: 0 is a wrong signature and a negative value an error, which a plain
    // truth test would take for success.
    return EVP_DigestVerify(ctx.get(), signature->data(), signature->size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

std::string purchaseData(const std::string& productId, const std::string& transactionId, std::int64_t purchaseTimeMs) {
    // nlohmann::json keeps its keys sorted, so the text reads productId, purchaseTime,
    // transactionId whatever the order here. dump throws on a string that is not valid UTF-8.
    return nlohmann::json{{"productId", productId}, {"transactionId", transactionId}, {"purchaseTime", purchaseTimeMs}}
        .dump();
}

std::string assembleReceipt(const std::string& transactionId, const std::string& data,
                            const std::string& signatureBase64) {
    // The data goes in as a string, not as nested JSON, so that parsing the payload gives back the
    // very bytes that were signed; an object written out again could differ and fail the check.
    const std::string payload = nlohmann::json{{"json", data}, {"signature", signatureBase64}}.dump();
    return nlohmann::json{{"Store", "StandIn"}, {"TransactionID", transactionId}, {"Payload", payload}}.dump();
}

}  // namespace Platform::Store
