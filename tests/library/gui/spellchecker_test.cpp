/*
 * Checks that a dictionary entry compares and hashes by its word alone and converts to a record
 * only when it has a word. It also checks that the shared spell checker keeps the first entry per
 * word and discards entries and runtime words on each reset. The spell-checker tests run against
 * the system en_US Hunspell files. Each sets those paths and resets the singleton first, since its
 * state outlives each test.
 */
#include "library/gui/spellchecker.h"

#include <hunspell/hunspell.hxx>

#include <gtest/gtest.h>

namespace {

// The spell-checker tests need these files on the machine to build a Hunspell object.
const char* const DictionaryPath = "/usr/share/hunspell/en_US.dic";
const char* const AffixPath = "/usr/share/hunspell/en_US.aff";

} // namespace

TEST(DictionaryEntry, EqualityAndHashFollowTheWordAlone)
{
    const DictionaryEntry first("brolvane", "one", "two", DictionaryEntry::Private);
    // Description, definition and an access value outside the named ones do not affect equality.
    const DictionaryEntry sameWord("brolvane", "", "other", static_cast<DictionaryEntry::Access>(7));
    const DictionaryEntry otherCase("Brolvane", "one", "two", DictionaryEntry::Private);
    EXPECT_TRUE(first == sameWord);
    EXPECT_FALSE(first != sameWord);
    EXPECT_EQ(qHash(first), qHash(sameWord));
    // Comparison is case-sensitive.
    EXPECT_FALSE(first == otherCase);
    EXPECT_TRUE(first != otherCase);
}

TEST(DictionaryEntry, ConvertsToARecordOnlyWithAWord)
{
    const brv::data::Dictionary empty = DictionaryEntry("", "description", "definition", DictionaryEntry::Private);
    // With an empty word the conversion yields an empty record, dropping the description and
    // definition.
    EXPECT_EQ(empty.ByteSizeLong(), 0u);

    const brv::data::Dictionary record = DictionaryEntry("brolvane", "", "", DictionaryEntry::Private);
    EXPECT_EQ(record.dictionary_word(), "brolvane");
    // With a word, description, definition and access are set even when empty or zero, while the
    // user id stays unset.
    EXPECT_EQ(record.dictionary_description_enum_case(), brv::data::Dictionary::kDictionaryDescription);
    EXPECT_EQ(record.dictionary_definition_enum_case(), brv::data::Dictionary::kDictionaryDefinition);
    EXPECT_EQ(record.dictionary_access_enum_case(), brv::data::Dictionary::kDictionaryAccess);
    EXPECT_EQ(record.dictionary_access(), 0);
    EXPECT_EQ(record.dictionary_user_id_enum_case(), brv::data::Dictionary::DICTIONARY_USER_ID_ENUM_NOT_SET);
}

TEST(SpellChecker, KeepsTheFirstEntryOfAWordAndForgetsEverythingOnReset)
{
    SpellChecker& checker = SpellChecker::instance();
    checker.setDictionaryFile(DictionaryPath);
    checker.setAffixFile(AffixPath);
    checker.reset();
    Hunspell* first = checker.getSpellChecker();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->spell(std::string("house")));
    EXPECT_FALSE(first->spell(std::string("brolvanese")));

    checker.addDictionaryEntry(DictionaryEntry("brolvanese", "first", "", DictionaryEntry::Private));
    checker.addDictionaryEntry(DictionaryEntry("brolvanese", "second", "", DictionaryEntry::Private));
    checker.addDictionaryEntry(DictionaryEntry("Brolvanese", "", "", DictionaryEntry::Private));
    // The second lower-case entry is ignored while the capitalised one is a distinct word, so two
    // remain.
    ASSERT_EQ(checker.getDictionaryEntries().size(), 2);
    for (const DictionaryEntry& entry : checker.getDictionaryEntries()) {
        if (entry.getWord() == "brolvanese") {
            EXPECT_EQ(entry.getDescription(), "first");
        }
    }
    first->add(std::string("brolvanese"));
    EXPECT_TRUE(first->spell(std::string("brolvanese")));

    // Reset drops the entries and builds a fresh Hunspell object, losing the word added at
    // runtime.
    checker.reset();
    EXPECT_TRUE(checker.getDictionaryEntries().isEmpty());
    ASSERT_NE(checker.getSpellChecker(), nullptr);
    EXPECT_FALSE(checker.getSpellChecker()->spell(std::string("brolvanese")));
    EXPECT_TRUE(checker.getSpellChecker()->spell(std::string("house")));
}

TEST(SpellChecker, BuildsInTheBackgroundAndHandsTheObjectOverWhenAsked)
{
    SpellChecker& checker = SpellChecker::instance();
    checker.setDictionaryFile(DictionaryPath);
    checker.setAffixFile(AffixPath);
    checker.reset();
    checker.addDictionaryEntry(DictionaryEntry("brolvanese", "", "", DictionaryEntry::Private));
    checker.getSpellChecker()->add(std::string("brolvanese"));

    checker.resetInBackground();
    // Entries clear at once. getSpellChecker() still returns a working object while the build
    // runs, and waitUntilReady() leaves that same object in place.
    EXPECT_TRUE(checker.getDictionaryEntries().isEmpty());
    Hunspell* built = checker.getSpellChecker();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->spell(std::string("house")));
    EXPECT_FALSE(built->spell(std::string("brolvanese")));
    checker.waitUntilReady();
    EXPECT_EQ(checker.getSpellChecker(), built);

    // A reset while the object is being built waits for it, then builds its own.
    checker.resetInBackground();
    checker.reset();
    ASSERT_NE(checker.getSpellChecker(), nullptr);
    EXPECT_TRUE(checker.getSpellChecker()->spell(std::string("house")));
}
