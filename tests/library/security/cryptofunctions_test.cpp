/*
 * Checks the free hashing, password-storage and AES functions against fixed vectors and against
 * each other. The digest rows compare each hash overload with fixed upper-case hex, and two tests
 * show that the user-name, password and message hashes take their pepper or key from QSettings
 * when one is stored and fall back to shipped values otherwise. EncodePassword and DecodePassword
 * are tested together through a 64-character stored form and the texts of their CryptoLengthError.
 * The GCM and CTR tests check published vectors, refusal of any changed bit, clearing of output on
 * refusal, per-thread cipher state and which IV or nonce bytes the functions read. Each test
 * starts from SetUp, which registers the client resources, while the fixture holds a
 * TemporarySettings for the test's lifetime.
 */
#include "library/security/cryptographer.h"
#include "library/security/cryptolengtherror.h"
#include "library/security/securitysettings.h"
#include "tests/library/security/securitytestresources.h"
#include "tests/support/temporarysettings.h"

#include <QSettings>

#include <boost/algorithm/hex.hpp>

#include <openssl/evp.h>

#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <cctype>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Decodes two hex digits per byte; boost's unhex throws on an odd digit count or a non-hex
// character, so a mistyped vector makes the test fail instead of yielding a short key.
Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    boost::algorithm::unhex(hex, std::back_inserter(bytes));
    return bytes;
}

// boost's hex writes upper-case digits, the same form as the expected strings, and comparing hex
// text makes a failed byte comparison print readably.
std::string ToHex(const Bytes& bytes)
{
    std::string hex;
    boost::algorithm::hex(bytes.begin(), bytes.end(), std::back_inserter(hex));
    return hex;
}

// Accepts only digits and upper-case A to F; the empty string also passes, because
// find_first_not_of then returns npos.
bool IsUpperHex(const std::string& text)
{
    return text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

class CryptoFunctions : public testing::Test
{
protected:
    // Resources are registered before every test because each test reads shipped values such as
    // the peppers and the message key.
    void SetUp() override { securitytest::RegisterClientResources(); }

    testsupport::TemporarySettings m_settings;
};

TEST_F(CryptoFunctions, DigestsMatchPublishedVectorsInUpperCaseHex)
{
    // Held as std::string so that the string overloads are chosen, not the pointer-and-length
    // ones.
    const std::string abc = "abc";
    // The pointer overloads count a terminator they do not hash: HashText("abc", 4) hashes the
    // three bytes of abc, and HashText("abc", 3) hashes only ab. The HMAC and PBKDF2 rows follow
    // the same rule, so 29 covers a 28-character message, 5 the 4-character key Jefe, 9 password
    // and 5 salt; the last two PBKDF2 arguments are the iteration count and the 20-byte output
    // length. The final row's 32-character output is the derived key that
    // DecodePasswordRefusesWhatDoesNotMatch appends to the same salt text.
    struct Row
    {
        const char* name;
        std::string actual;
        std::string expected;
    } rows[] = {
        { "SHA-256 of abc", HashText(abc), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD" },
        { "SHA-256 of the array abc with its NUL", HashText("abc", 4),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD" },
        { "SHA-256 of abc cut to ab by the length", HashText("abc", 3), HashText(std::string("ab")) },
        { "SHA-256 of the empty text", HashText(""),
            "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855" },
        { "SHA-1 of abc", HashUrl(abc), "A9993E364706816ABA3E25717850C26C9CD0D89D" },
        { "HMAC-SHA1 of RFC 2202 case 2",
            HashMessage(reinterpret_cast<const unsigned char*>("what do ya want for nothing?"), 29, "Jefe", 5),
            "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79" },
        { "PBKDF2-HMAC-SHA1 of RFC 6070 case 1",
            HashPassword("password", 9, reinterpret_cast<const unsigned char*>("salt"), 5, 1, 20),
            "0C60C80F961F0E71F3A9B524AF6012062FE037A6" },
        { "PBKDF2-HMAC-SHA1 of RFC 6070 case 2",
            HashPassword("password", 9, reinterpret_cast<const unsigned char*>("salt"), 5, 2, 20),
            "EA6C014DC72D6F8CCD1ED92ACE1D41F0D8DE8957" },
        { "user-name hash of alice", HashUserName("alice"),
            "7F3628FFC5ABFA866D145E8CF2508D527342D320A635F03D37C888DA3E5518E0" },
        { "password hash of secret", HashPassword(std::string("secret")),
            "7EFC0C9EAE06867AE56B61201E64B7101E411E496AD863850676C7D19C50DF41" },
        { "derived key of the secret hash under a known salt text",
            HashPassword(std::string("7EFC0C9EAE06867AE56B61201E64B7101E411E496AD863850676C7D19C50DF41"),
                std::string("000102030405060708090A0B0C0D0E0F")),
            "1845F011706BD3B814A5BB1E6EE51A3C" },
    };
    // SCOPED_TRACE names the failing row, and EXPECT rather than ASSERT lets every row report in
    // one run.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST_F(CryptoFunctions, MessageHashUsesTheSharedKeyOverTheStringBytes)
{
    // The shipped key is pinned here so that the settings test further down can tell a stored key
    // from the default.
    const std::string key = SecuritySettings::hmacKey();
    EXPECT_EQ(key, "5E0C3A9B7D1F4E28A6C0B3D95F7E2A14");
    const std::string data = "payload";
    // Passing size() + 1 for both lengths follows the pointer overload's terminator convention, so
    // this is the HMAC of exactly the seven bytes of payload under the key's characters, which is
    // what the string overload must produce.
    const std::string expected = HashMessage(reinterpret_cast<const unsigned char*>(data.c_str()), data.size() + 1,
        key.c_str(), static_cast<int>(key.size() + 1));
    EXPECT_EQ(HashMessage(data), expected);
    // Forty hex digits are twenty bytes, the size of an HMAC-SHA1 result.
    EXPECT_EQ(HashMessage(data).size(), 40u);
    EXPECT_TRUE(IsUpperHex(HashMessage(data)));
}

TEST_F(CryptoFunctions, UserNameHashIsCaseSensitiveAndAlwaysSixtyFourUpperHex)
{
    // Letter case is kept: the name is not folded before hashing, unlike the code keys of the
    // Cryptographer.
    EXPECT_NE(HashUserName("Alice"), HashUserName("alice"));
    // The empty name and the non-ASCII name cover the edges; every one must still give 32 bytes as
    // 64 upper-case digits.
    for (const std::string name : { "", "alice", "Ünïcødé name" }) {
        SCOPED_TRACE(name);
        const std::string hash = HashUserName(name);
        EXPECT_EQ(hash.size(), 64u);
        EXPECT_TRUE(IsUpperHex(hash));
    }
    // An empty name is the hash of the pepper alone.
    EXPECT_EQ(HashUserName(""), HashText(std::string("C83F1A5D0E7B9264F2A8D0C6B4E19375")));
}

TEST_F(CryptoFunctions, PeppersAndMessageKeyComeFromTheSettingsWhenSet)
{
    // Results under the shipped values are recorded first, so the end of the test can show the
    // defaults come back once the stored entries are removed.
    const std::string shippedName = HashUserName("alice");
    const std::string shippedPassword = HashPassword(std::string("secret"));
    const std::string shippedMessage = HashMessage(std::string("data"));
    QSettings settings;
    settings.setValue(SecuritySettings::USER_NAME_PEPPER_KEY, "00000000000000000000000000000000");
    settings.setValue(SecuritySettings::PASSWORD_PEPPER_KEY, "11111111111111111111111111111111");
    settings.setValue(SecuritySettings::HMAC_KEY_KEY, "22222222222222222222222222222222");
    // Writes the three values out before any hash function is called with them in place.
    settings.sync();
    // Shows the user-name hash is SHA-256 of the name followed directly by the pepper text; the
    // password hash is built the same way with its own pepper.
    EXPECT_EQ(HashUserName("alice"), HashText(std::string("alice00000000000000000000000000000000")));
    EXPECT_EQ(HashPassword(std::string("secret")), HashText(std::string("secret11111111111111111111111111111111")));
    // The message key can only be checked by inequality here, since its HMAC has no simpler form
    // to compare with.
    EXPECT_NE(HashMessage(std::string("data")), shippedMessage);
    // Removing the Security group is expected to drop all three stored values, since the next
    // three checks want the shipped results back.
    settings.remove("Security");
    settings.sync();
    EXPECT_EQ(HashUserName("alice"), shippedName);
    EXPECT_EQ(HashPassword(std::string("secret")), shippedPassword);
    EXPECT_EQ(HashMessage(std::string("data")), shippedMessage);
}

TEST_F(CryptoFunctions, StoredPasswordFormRoundTripsAndIsSaltedAnew)
{
    const std::string hash = HashPassword(std::string("secret"));
    // Two encodings of the same hash, so the salt can be compared between them.
    const std::string first = EncodePassword(hash);
    const std::string second = EncodePassword(hash);
    for (const std::string& stored : { first, second }) {
        // Sixty-four digits are a 32-digit salt followed by a 32-digit derived key, the layout of
        // the known stored form in the next test.
        EXPECT_EQ(stored.size(), 64u);
        EXPECT_TRUE(IsUpperHex(stored));
        EXPECT_TRUE(DecodePassword(hash, stored));
    }
    // Only the salt half is compared; it differs, so each call draws a new salt.
    EXPECT_NE(first.substr(0, 32), second.substr(0, 32));
}

TEST_F(CryptoFunctions, DecodePasswordRefusesWhatDoesNotMatch)
{
    const std::string hash = HashPassword(std::string("secret"));
    // The salt text and derived key of the last digest row joined together, so this form must
    // decode for the hash of secret.
    const std::string known = "000102030405060708090A0B0C0D0E0F1845F011706BD3B814A5BB1E6EE51A3C";
    std::string lowered = known;
    for (char& c : lowered) {
        // The cast to unsigned char keeps tolower defined for every char value; the row built from
        // this shows the stored form is compared case-sensitively.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string otherKey = known;
    // Changes the last digit whichever letter it holds; the known form ends in C, so it becomes D.
    otherKey[63] = otherKey[63] == 'C' ? 'D' : 'C';
    struct Row
    {
        const char* name;
        std::string hash;
        std::string stored;
        bool expected;
    } rows[] = {
        { "the known stored form", hash, known, true },
        { "another password's hash", HashPassword(std::string("Secret")), known, false },
        { "the stored form in lower case", hash, lowered, false },
        { "a changed derived key", hash, otherKey, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecodePassword(row.hash, row.stored), row.expected);
    }
}

TEST_F(CryptoFunctions, LengthErrorsCarryTheirTexts)
{
    // Sixty-four characters, a valid hash length, so the decode rows that pass it fail only on the
    // stored form.
    const std::string hash(64, 'A');
    struct Row
    {
        const char* name;
        std::function<void()> call;
        const char* text;
    } rows[] = {
        { "encoding a 63-character hash", [] { EncodePassword(std::string(63, 'A')); }, "bad pass size" },
        { "encoding a 65-character hash", [] { EncodePassword(std::string(65, 'A')); }, "bad pass size" },
        { "encoding an empty hash", [] { EncodePassword(""); }, "bad pass size" },
        { "decoding against a 63-character stored form", [&] { DecodePassword(hash, std::string(63, 'A')); },
            "bad key size" },
        { "decoding against a 65-character stored form", [&] { DecodePassword(hash, std::string(65, 'A')); },
            "bad key size" },
        { "decoding a 10-character hash", [] { DecodePassword(std::string(10, 'A'), std::string(64, 'A')); },
            "bad pass size" },
        { "decoding a 10-character hash against a short stored form",
            [] { DecodePassword(std::string(10, 'A'), std::string(3, 'A')); }, "bad pass size" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A call that returns adds a failure; an exception of any other type is not caught here
        // and gtest reports it as an error.
        try {
            row.call();
            ADD_FAILURE() << "no exception";
        } catch (const CryptoLengthError& error) {
            EXPECT_STREQ(error.what(), row.text);
        }
    }
}

// The AES-128 test case of the published GCM test vectors with a 96-bit IV and no additional data.
struct GcmVector
{
    // A 128-bit key, as the AES-128 test case needs.
    Bytes key = FromHex("FEFFE9928665731C6D6A8F9467308308");
    // The published 12-byte IV padded with four zero bytes, since the functions take a 16-byte IV
    // buffer; the next test shows the padding is never read.
    Bytes iv = FromHex("CAFEBABEFACEDBADDECAF888"
                       "00000000");
    Bytes plaintext = FromHex("D9313225F88406E5A55909C5AFF5269A86A7A9531534F7DA2E4C303D8A318A72"
                              "1C3C0C95956809532FCF0E2449A6B525B16AEDF5AA0DE657BA637B391AAFD255");
    Bytes ciphertext = FromHex("42831EC2217774244B7221B784D0D49CE3AA212F2C02A4E035C17E2329ACA12E"
                               "21D514B25466931C7D8F6A5AAC84AA051BA30B396A0AAC973D58E091473F5985");
    // GCM's full 16-byte tag.
    Bytes tag = FromHex("4D5C2AF327CD64A62CF35ABD2BA6FAB4");
};

TEST_F(CryptoFunctions, GcmMatchesThePublishedVectorAndOpensWhatItSealed)
{
    GcmVector vector;
    // GCM adds no padding, so the sealed text has the plaintext's length and the tag goes to a
    // separate buffer.
    Bytes sealed(vector.plaintext.size());
    Bytes tag(16);
    // On success the functions return the number of bytes written, here 64.
    ASSERT_EQ(AesGcmEncrypt(vector.plaintext.data(), sealed.data(), sealed.size(), vector.key.data(), vector.iv.data(),
                  tag.data()),
        static_cast<int>(sealed.size()));
    EXPECT_EQ(ToHex(sealed), ToHex(vector.ciphertext));
    EXPECT_EQ(ToHex(tag), ToHex(vector.tag));

    Bytes opened(sealed.size());
    EXPECT_EQ(
        AesGcmDecrypt(sealed.data(), opened.data(), sealed.size(), vector.key.data(), vector.iv.data(), tag.data()),
        static_cast<int>(sealed.size()));
    EXPECT_EQ(opened, vector.plaintext);
}

TEST_F(CryptoFunctions, GcmRefusesAnyChangedBitAndIgnoresTheLastFourIvBytes)
{
    struct Row
    {
        const char* name;
        std::function<void(GcmVector&)> change;
        // Minus one means the text was refused; 64, the plaintext length, means it opened.
        int expected;
    } rows[] = {
        { "one ciphertext bit", [](GcmVector& v) { v.ciphertext[5] ^= 0x01; }, -1 },
        { "the last ciphertext bit", [](GcmVector& v) { v.ciphertext.back() ^= 0x80; }, -1 },
        { "one tag bit", [](GcmVector& v) { v.tag[0] ^= 0x01; }, -1 },
        { "the last tag bit", [](GcmVector& v) { v.tag[15] ^= 0x80; }, -1 },
        { "one key bit", [](GcmVector& v) { v.key[15] ^= 0x01; }, -1 },
        { "one of the first twelve iv bytes", [](GcmVector& v) { v.iv[11] ^= 0x01; }, -1 },
        { "iv bytes 12 to 15", [](GcmVector& v) { std::fill(v.iv.begin() + 12, v.iv.end(), 0xA5); }, 64 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GcmVector vector;
        row.change(vector);
        // Zero-filled so that any byte written before the tag check failed would show.
        Bytes opened(vector.ciphertext.size(), 0);
        const int result = AesGcmDecrypt(vector.ciphertext.data(), opened.data(), opened.size(), vector.key.data(),
            vector.iv.data(), vector.tag.data());
        EXPECT_EQ(result, row.expected);
        if (result == -1) {
            // A refused call leaves the whole output at zero, so no unchecked plaintext reaches
            // the caller.
            EXPECT_EQ(opened, Bytes(opened.size(), 0)) << "unauthenticated bytes were left in the output";
        } else {
            EXPECT_EQ(opened, vector.plaintext);
        }
        // Opened in place, a refused text is left sealed as it was.
        Bytes inPlace = vector.ciphertext;
        EXPECT_EQ(AesGcmDecryptInPlace(
                      inPlace.data(), inPlace.size(), vector.key.data(), vector.iv.data(), vector.tag.data()),
            row.expected);
        // In place, a refused call keeps the ciphertext as it was, and an accepted one replaces it
        // with the plaintext.
        EXPECT_EQ(inPlace, result == -1 ? vector.ciphertext : vector.plaintext);
    }
}

TEST_F(CryptoFunctions, GcmGivesEachThreadItsOwnCipherState)
{
    // Threads that seal and open under their own keys at the same time each get their own texts back; a cipher
    // state shared between them would mix keys or nonces.
    constexpr int THREADS = 4;
    constexpr int ROUNDS = 200;
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t, &failures] {
            // Each thread has its own key, bytes of value 1 to 4, so a crossed key shows up as a
            // failed open.
            const Bytes key(16, static_cast<unsigned char>(t + 1));
            Bytes iv(16, 0);
            for (int round = 0; round < ROUNDS; ++round) {
                // Round numbers stay below 256, so iv[0] differs in each round and no key and IV
                // pair is reused within a thread.
                iv[0] = static_cast<unsigned char>(round);
                // The length 64 + t differs per thread, so a result mixed up with another thread's
                // would also fail the length check.
                const Bytes plain(64 + t, static_cast<unsigned char>(round + t));
                Bytes sealed(plain.size());
                Bytes tag(16);
                AesGcmEncrypt(plain.data(), sealed.data(), plain.size(), key.data(), iv.data(), tag.data());
                Bytes opened = sealed;
                if (AesGcmDecryptInPlace(opened.data(), opened.size(), key.data(), iv.data(), tag.data())
                        != static_cast<int>(plain.size())
                    || opened != plain) {
                    // An atomic counter, because all four threads may add to it at once.
                    ++failures;
                }
            }
        });
    }
    // All threads are joined before the count is read, so every round has finished.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(CryptoFunctions, GcmOfNothingStillWritesATag)
{
    const Bytes key(16, 0);
    const Bytes iv(16, 0);
    Bytes tag(16, 0);
    unsigned char out = 0;
    // The cast gives nullptr a pointer type for overload resolution. With zero length nothing is
    // read from the input or written to out, and the return is 0 bytes written.
    EXPECT_EQ(AesGcmEncrypt(static_cast<const unsigned char*>(nullptr), &out, 0, key.data(), iv.data(), tag.data()), 0);
    // The tag of the empty message under the all-zero key and nonce (test case 1 of the published GCM test vectors).
    EXPECT_EQ(ToHex(tag), "58E2FCCEFA7E3061367F1D57A4E7455A");
    // Opening the empty message with that tag returns 0 rather than -1, so the tag is checked even
    // when there is no data.
    EXPECT_EQ(AesGcmDecrypt(static_cast<const unsigned char*>(nullptr), &out, 0, key.data(), iv.data(), tag.data()), 0);
}

TEST_F(CryptoFunctions, CtrKeystreamIsAesOfTheNonceCounterBlocks)
{
    const Bytes key = FromHex("2B7E151628AED2A6ABF7158809CF4F3C");
    const Bytes nonce = FromHex("F0F1F2F3F4F5F6F7"
                                "F8F9FAFBFCFDFEFF");
    const Bytes zeros(40, 0);
    Bytes keystream(zeros.size());
    // CTR XORs the keystream into the input, so encrypting zeros returns the keystream itself.
    AesCtrEncrypt(zeros.data(), keystream.data(), zeros.size(), key.data(), nonce.data());

    // The counter blocks are the first 8 nonce bytes followed by a 64-bit big-endian count from 0.
    Bytes counters = FromHex("F0F1F2F3F4F5F6F7"
                             "0000000000000000"
                             "F0F1F2F3F4F5F6F7"
                             "0000000000000001"
                             "F0F1F2F3F4F5F6F7"
                             "0000000000000002");
    // Forty bytes need three 16-byte counter blocks, the last used only for 8 bytes, so 48 bytes
    // of AES output are made.
    Bytes expected(counters.size());
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    // ECB with padding off encrypts each counter block on its own, giving plain AES of each block;
    // 48 bytes are whole blocks, so EncryptUpdate writes them all and no final call is needed.
    ASSERT_EQ(EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr, key.data(), nullptr), 1);
    EVP_CIPHER_CTX_set_padding(context, 0);
    ASSERT_EQ(
        EVP_EncryptUpdate(context, expected.data(), &written, counters.data(), static_cast<int>(counters.size())), 1);
    EVP_CIPHER_CTX_free(context);
    // Keeps only the 40 keystream bytes the function produced.
    expected.resize(zeros.size());
    EXPECT_EQ(ToHex(keystream), ToHex(expected));
}

TEST_F(CryptoFunctions, CtrTwiceGivesBackTheInputAndIgnoresNonceBytesEightToFifteen)
{
    const Bytes key = FromHex("000102030405060708090A0B0C0D0E0F");
    Bytes nonce = FromHex("0011223344556677"
                          "8899AABBCCDDEEFF");
    const std::string text = "a message that is longer than one block of sixteen bytes";
    Bytes sealed(text.size());
    // This call passes text.c_str(), a const char pointer, as its input.
    AesCtrEncrypt(text.c_str(), sealed.data(), text.size(), key.data(), nonce.data());
    EXPECT_NE(std::string(sealed.begin(), sealed.end()), text);
    // The function must count in its own copy of the counter rather than advance the caller's
    // nonce.
    EXPECT_EQ(ToHex(nonce), "00112233445566778899AABBCCDDEEFF") << "the caller's nonce was changed";

    // Bytes 8 to 15 are overwritten and the text still opens, because the counter blocks use only
    // the first 8 nonce bytes.
    std::fill(nonce.begin() + 8, nonce.end(), 0x5A);
    Bytes opened(sealed.size());
    // Running CTR again XORs in the same keystream, which gives back the input.
    AesCtrEncrypt(sealed.data(), opened.data(), sealed.size(), key.data(), nonce.data());
    EXPECT_EQ(std::string(opened.begin(), opened.end()), text);
}

} // namespace
