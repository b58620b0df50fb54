/*
 * Tests the one Cryptographer reached through CryptographerSingleton: its encryption-key buffer,
 * its authorization codes kept per case-folded text key or per numeric user, the codes and
 * passwords it makes from a fixed alphabet, and its wrappers over the free hash functions. Every
 * test shares that instance, so TearDown calls clear() and then deletes the e-mail code under
 * KeyOne and the multi-factor code for user 7, the two kinds clear() leaves in place. A test that
 * stores codes under other keys or users would have to remove them itself.
 */
#include "library/security/cryptographer.h"
#include "tests/library/security/securitytestresources.h"
#include "tests/support/temporarysettings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

// Thirty-one characters; the tests check that made text uses no other character and that all 31
// come up.
constexpr const char* ALPHABET = "abcdefghjkmnpqrstuvwxyz23456789";

// Every test leaves the one cryptographer as a fresh process finds it.
class CryptographerTest : public testing::Test
{
protected:
    void SetUp() override { securitytest::RegisterClientResources(); }
    void TearDown() override
    {
        // clear() zeroes the key and drops password and user-name codes only, so the two deletes
        // that follow remove what it keeps.
        m_cryptographer.clear();
        m_cryptographer.delUserEmailAddressResetAuthcode("KeyOne");
        m_cryptographer.delMultiFactorAuthenticationAuthcode(7);
    }

    testsupport::TemporarySettings m_settings;
    // A reference to the process-wide instance, not a copy, so every test works on the same
    // object.
    Cryptographer& m_cryptographer = *CryptographerSingleton::instance();
};

bool IsAllZero(const unsigned char* key)
{
    // Reads exactly EKEY_SIZE bytes from the given pointer.
    return std::all_of(key, key + Cryptographer::EKEY_SIZE, [](unsigned char byte) { return byte == 0; });
}

TEST_F(CryptographerTest, StartsWithTheAllZeroKey)
{
    EXPECT_TRUE(m_cryptographer.isClear());
    ASSERT_NE(m_cryptographer.getEkey(), nullptr);
    EXPECT_TRUE(IsAllZero(m_cryptographer.getEkey()));
}

TEST_F(CryptographerTest, ClearZeroesTheKeyAndTheResetCodesOnly)
{
    unsigned char* key = m_cryptographer.getEkey();
    // The write goes through the returned pointer, and isClear then turns false, so getEkey hands
    // out the live buffer itself.
    std::fill(key, key + Cryptographer::EKEY_SIZE, 0xAB);
    EXPECT_FALSE(m_cryptographer.isClear());
    ASSERT_TRUE(m_cryptographer.setUserEmailAddressResetAuthcode("KeyOne", "mail42"));
    ASSERT_TRUE(m_cryptographer.setMultiFactorAuthenticationAuthcode(7, "mfa777"));

    m_cryptographer.clear();
    EXPECT_TRUE(m_cryptographer.isClear());
    EXPECT_TRUE(IsAllZero(m_cryptographer.getEkey()));
    // Stored under KeyOne and found under keyone, and clear() did not remove it.
    EXPECT_EQ(m_cryptographer.getUserEmailAddressResetAuthcode("keyone"), "mail42");
    EXPECT_EQ(m_cryptographer.getMultiFactorAuthenticationAuthcode(7), "mfa777");

    ASSERT_TRUE(m_cryptographer.setPasswordResetAuthcode("KeyOne", "pw1234"));
    EXPECT_FALSE(m_cryptographer.isClear());
    m_cryptographer.clear();
    ASSERT_TRUE(m_cryptographer.setUserNameResetAuthcode("KeyOne", "un1234"));
    EXPECT_FALSE(m_cryptographer.isClear());
    m_cryptographer.clear();
    // Both codes set after the key was zeroed are gone, so clear() drops them even when the key is
    // already clear.
    EXPECT_EQ(m_cryptographer.getPasswordResetAuthcode("KeyOne"), "");
    EXPECT_EQ(m_cryptographer.getUserNameResetAuthcode("KeyOne"), "");
}

// Pointers to members let one loop run the same checks on the three text-keyed code maps, whose
// set, get and del share signatures.
struct TextCodeMap
{
    const char* name;
    bool (Cryptographer::*set)(const std::string&, const std::string&);
    std::string (Cryptographer::*get)(const std::string&) const;
    bool (Cryptographer::*del)(const std::string&);
};

const TextCodeMap TEXT_CODE_MAPS[] = {
    { "password reset", &Cryptographer::setPasswordResetAuthcode, &Cryptographer::getPasswordResetAuthcode,
        &Cryptographer::delPasswordResetAuthcode },
    { "user-name reset", &Cryptographer::setUserNameResetAuthcode, &Cryptographer::getUserNameResetAuthcode,
        &Cryptographer::delUserNameResetAuthcode },
    { "e-mail address reset", &Cryptographer::setUserEmailAddressResetAuthcode,
        &Cryptographer::getUserEmailAddressResetAuthcode, &Cryptographer::delUserEmailAddressResetAuthcode },
};

TEST_F(CryptographerTest, CodeKeysIgnoreLetterCaseAndEmptyArgumentsAreRefused)
{
    for (const TextCodeMap& map : TEXT_CODE_MAPS) {
        SCOPED_TRACE(map.name);
        Cryptographer& c = m_cryptographer;
        // The .* operator calls the chosen member on c; the extra parentheses are needed because a
        // call binds tighter than .*.
        EXPECT_TRUE((c.*map.set)("KeyOne", "first1"));
        EXPECT_EQ((c.*map.get)("keyone"), "first1");
        // Setting a key that exists in any letter case replaces its code rather than adding a
        // second entry.
        EXPECT_TRUE((c.*map.set)("KEYONE", "second"));
        EXPECT_EQ((c.*map.get)("KeyOne"), "second");

        // A refused set with an empty code or key leaves the stored code unchanged, as the next
        // line checks.
        EXPECT_FALSE((c.*map.set)("KeyOne", ""));
        EXPECT_FALSE((c.*map.set)("", "code99"));
        EXPECT_EQ((c.*map.get)("keyONE"), "second");
        EXPECT_EQ((c.*map.get)(""), "");
        EXPECT_FALSE((c.*map.del)(""));

        // Deleting returns true only when something was removed, so the second delete returns
        // false.
        EXPECT_TRUE((c.*map.del)("KEYONE"));
        EXPECT_FALSE((c.*map.del)("KEYONE"));
        EXPECT_EQ((c.*map.get)("KeyOne"), "");
    }
}

TEST_F(CryptographerTest, MultiFactorCodesAreKeptPerUser)
{
    // An empty code is refused and stores nothing for the user.
    EXPECT_FALSE(m_cryptographer.setMultiFactorAuthenticationAuthcode(7, ""));
    EXPECT_EQ(m_cryptographer.getMultiFactorAuthenticationAuthcode(7), "");
    EXPECT_TRUE(m_cryptographer.setMultiFactorAuthenticationAuthcode(7, "abc234"));
    EXPECT_TRUE(m_cryptographer.setMultiFactorAuthenticationAuthcode(7, "xyz789"));
    EXPECT_EQ(m_cryptographer.getMultiFactorAuthenticationAuthcode(7), "xyz789");
    // Codes are kept per user, so user 8 sees none of user 7's.
    EXPECT_EQ(m_cryptographer.getMultiFactorAuthenticationAuthcode(8), "");
    EXPECT_TRUE(m_cryptographer.delMultiFactorAuthenticationAuthcode(7));
    EXPECT_FALSE(m_cryptographer.delMultiFactorAuthenticationAuthcode(7));
}

TEST_F(CryptographerTest, MadeCodesAndPasswordsUseOnlyTheAlphabet)
{
    struct Row
    {
        const char* name;
        std::string text;
        std::size_t length;
    } rows[] = {
        { "an authorization code", m_cryptographer.createAuthcode(), 6 },
        { "a 12-character password", m_cryptographer.createPassword(12), 12 },
        { "an empty password", m_cryptographer.createPassword(0), 0 },
        { "a long password", m_cryptographer.createPassword(500), 500 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Zero and 500 characters test the lower edge and a length well past one draw of random
        // bytes.
        EXPECT_EQ(row.text.size(), row.length);
        EXPECT_EQ(row.text.find_first_not_of(ALPHABET), std::string::npos) << row.text;
    }
}

TEST_F(CryptographerTest, MadePasswordsFavourNoCharacter)
{
    // With the plain remainder of a byte, the eight characters "abcdefgh" would come up 9 times in 256 draws
    // instead of 8: 87,188 times in 310,000 characters instead of about 80,000 (standard deviation about 270).
    const std::string text = m_cryptographer.createPassword(310000);
    std::map<char, long> counts;
    for (char c : text) {
        ++counts[c];
    }
    long firstEight = 0;
    for (char c : std::string("abcdefgh")) {
        firstEight += counts[c];
    }
    // Fair drawing expects 80,000 (310,000 × 8 / 31); the bounds allow 2,500 either way, about
    // nine standard deviations, while the biased count of 87,188 lies far outside them.
    EXPECT_LT(firstEight, 82500);
    EXPECT_GT(firstEight, 77500);
    // Every one of the 31 characters appears at least once in the text.
    EXPECT_EQ(counts.size(), 31u);
}

TEST_F(CryptographerTest, HashWrappersGiveTheFunctionsResults)
{
    EXPECT_EQ(m_cryptographer.hashUserName("alice"), HashUserName("alice"));
    EXPECT_EQ(m_cryptographer.hashPassword("secret"), HashPassword(std::string("secret")));
    EXPECT_EQ(m_cryptographer.hashMessage("data"), HashMessage(std::string("data")));
    const std::string hash = m_cryptographer.hashPassword("secret");
    // A hash encoded and decoded through the wrappers must round-trip like the free functions.
    EXPECT_TRUE(m_cryptographer.decodePassword(hash, m_cryptographer.encodePassword(hash)));
}

} // namespace
