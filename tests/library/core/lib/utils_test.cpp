#include "library/core/lib/utils.h"

#include "resources/clientresources.h"
#include "tests/support/pinnedtimezone.h"

#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

TEST(Utils, WritesNamesInSortingAndReadingOrder)
{
    struct Case
    {
        const char* first;
        const char* middle;
        const char* last;
        QString alphabetical;
        QString full;
    };
    const Case cases[] = {
        { "John", "Q", "Public", "Public, John Q", "John Q Public" },
        { "John", "", "Public", "Public, John", "John Public" },
        { "John", "Q", "", QString(), QString() },
        { "", "Q", "Public", QString(), QString() },
        { "", "", "", QString(), QString() },
        { "Zoë", "", "Åström", QString::fromUtf8("Åström, Zoë"), QString::fromUtf8("Zoë Åström") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.middle + "|" + c.last);
        const QString alphabetical = utils::GetAlphabeticalName(c.first, c.middle, c.last);
        const QString full = utils::GetFullName(c.first, c.middle, c.last);
        EXPECT_EQ(alphabetical, c.alphabetical);
        EXPECT_EQ(alphabetical.isNull(), c.alphabetical.isNull());
        EXPECT_EQ(full, c.full);
        EXPECT_EQ(full.isNull(), c.full.isNull());
    }
}

TEST(Utils, ReadsTheLeadingDateAndTimeOfARecordText)
{
    // In New York 02:30 on 2024-03-10 does not exist; as a UTC time it does.
    testsupport::PinnedTimeZone zone("America/New_York");
    struct Case
    {
        const char* text;
        Qt::TimeSpec spec;
        QDateTime expected;
    };
    const Case cases[] = {
        { "2024-03-05 14:07:09.250000", Qt::UTC, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC) },
        { "2024-03-05 14:07:09", Qt::LocalTime, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime) },
        { "2024-03-10 02:30:00", Qt::UTC, QDateTime(QDate(2024, 3, 10), QTime(2, 30), Qt::UTC) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime read = utils::GetDateTimeFromStringDateTime(c.text, c.spec);
        ASSERT_TRUE(read.isValid());
        EXPECT_EQ(read.date(), c.expected.date());
        EXPECT_EQ(read.time(), c.expected.time());
        EXPECT_EQ(read.timeSpec(), c.spec);
    }

    EXPECT_TRUE(utils::GetDateTimeFromStringDateTime("", Qt::UTC).isNull());
    for (const char* text : { "2024-03-05", "word", "2024-02-30 00:00:00", "05.03.2024 14:07:09" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(utils::GetDateTimeFromStringDateTime(text, Qt::UTC).isValid());
    }
}

TEST(Utils, SpansALocalDayInUtc)
{
    testsupport::PinnedTimeZone zone("Asia/Tokyo");
    const auto [start, end] = utils::DateToDurationUTC(QDate(2024, 3, 5));
    EXPECT_EQ(start, QDateTime(QDate(2024, 3, 4), QTime(15, 0), Qt::UTC));
    EXPECT_EQ(end, QDateTime(QDate(2024, 3, 5), QTime(14, 59, 59, 999), Qt::UTC));
    EXPECT_EQ(start.timeSpec(), Qt::UTC);
}

TEST(Utils, WritesAVariantAsTextOnlyWhenItConverts)
{
    EXPECT_TRUE(utils::GetStringFromVariant(QVariant()).isNull());
    EXPECT_TRUE(utils::GetStringFromVariant(QVariant(QSize(1, 2))).isNull());
    EXPECT_EQ(utils::GetStringFromVariant(QVariant(42)), "42");
    EXPECT_EQ(utils::GetStringFromVariant(QVariant(QString("text"))), "text");
}

TEST(Utils, CopiesAResourceLineByLineEndingEveryLine)
{
    struct Case
    {
        const char* name;
        QByteArray source;
        QByteArray copy;
    };
    const Case cases[] = {
        { "line feeds", "first\nsecond\n", "first\nsecond\n" },
        { "last line without line end", "first\nlast", "first\nlast\n" },
        { "carriage returns", "first\r\nsecond\r\n", "first\nsecond\n" },
        { "empty", "", "" },
        { "carriage returns alone", "first\rsecond\r\r\nthird\r", "firstsecond\nthird\n" },
        { "only a carriage return", "\r", "\n" },
        { "byte-order mark", "\xEF\xBB\xBF" "first\n", "first\n" },
        { "bytes that are not UTF-8", "caf\xE9\n\xFF\xFE", "caf\xE9\n\xFF\xFE\n" },
        { "a NUL byte", QByteArray("a\0b\n", 4), QByteArray("a\0b\n", 4) },
    };
    QTemporaryDir directory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString sourcePath = directory.filePath("source.txt");
        QFile source(sourcePath);
        ASSERT_TRUE(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
        source.write(c.source);
        source.close();

        QTemporaryFile copy;
        const QString path = utils::CopyResourceToTempororyFile(sourcePath, copy);
        ASSERT_FALSE(path.isNull());
        EXPECT_EQ(path, QDir::toNativeSeparators(copy.fileName()));
        EXPECT_TRUE(copy.isOpen());
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), c.copy);
    }
}

TEST(Utils, CopiesCompressedAndUncompressedResourcesWhole)
{
    resources::InitClientResources();
    // The time-zone table is stored compressed in the program, the spell checker's pair as they are; all three
    // already end every line in LF, so each copy holds the resource's bytes unchanged.
    for (const char* resource : { ":resources/resource.tmz", ":resources/resource.dic", ":resources/resource.aff" }) {
        SCOPED_TRACE(resource);
        QFile source(resource);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        ASSERT_FALSE(bytes.isEmpty());
        ASSERT_FALSE(bytes.contains('\r'));
        ASSERT_TRUE(bytes.endsWith('\n'));

        QTemporaryFile copy;
        const QString path = utils::CopyResourceToTempororyFile(resource, copy);
        ASSERT_FALSE(path.isNull());
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), bytes);
    }
}

TEST(Utils, CopiesNothingFromAMissingResource)
{
    QTemporaryFile copy;
    EXPECT_TRUE(utils::CopyResourceToTempororyFile("", copy).isNull());
    EXPECT_TRUE(utils::CopyResourceToTempororyFile(":/no/such/resource.txt", copy).isNull());
}

TEST(Utils, TakesOnlyAsciiWhiteSpaceOutOfACode)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        { "groups", "123 456", "123456" },
        { "every ASCII blank, anywhere", " \t1\n2\v3\f4\r5 ", "12345" },
        { "only blanks", " \t\r\n", "" },
        { "nothing to take", "k7m2x9", "k7m2x9" },
        // Bytes that some locales count as space (no-break space 0xA0, next line 0x85) belong to other characters.
        { "a UTF-8 no-break space stays", "12\302\24034", "12\302\24034" },
        { "single high bytes stay", "1\2402\2053", "1\2402\2053" },
        { "a NUL byte stays", std::string("1\0002", 3), std::string("1\0002", 3) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utils::WithoutWhiteSpace(c.text), c.expected);
    }
}

TEST(Utils, AcceptsOnlyWholeLowerCaseEmailAddresses)
{
    struct Case
    {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        { "name@example.com", true },
        { "first.last+tag_1%x-y@mail.example.org", true },
        { "a@b.io", true },
        { "Name@example.com", false },
        { "name@Example.com", false },
        { "name@example", false },
        { "name@example.c", false },
        { "name@example.c0m", false },
        { "@example.com", false },
        { "name@@example.com", false },
        { "name example@example.com", false },
        { " name@example.com", false },
        { "name@example.com ", false },
        { "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(utils::EmailAddressExpression().match(QString::fromLatin1(c.address)).hasMatch(), c.valid);
    }
}

TEST(Utils, DecodesHtmlInTheCharacterSetItDeclares)
{
    struct Case
    {
        const char* name;
        QByteArray html;
        QString expected;
        bool invalid;
    };
    const QString zoe = QString::fromUtf8("Zo\xC3\xAB");
    const Case cases[] = {
        { "no declaration reads as UTF-8", "<p>Zo\xC3\xAB</p>", "<p>" + zoe + "</p>", false },
        { "declared UTF-8", "<meta charset=\"utf-8\"><p>Zo\xC3\xAB</p>", "<meta charset=\"utf-8\"><p>" + zoe + "</p>",
            false },
        { "declared Latin-1", "<meta charset=\"iso-8859-1\"><p>Zo\xEB</p>",
            "<meta charset=\"iso-8859-1\"><p>" + zoe + "</p>", false },
        { "a byte that is no UTF-8", "<p>Zo\xEB</p>", QString::fromUtf8("<p>Zo\xEF\xBF\xBD</p>"), true },
        { "empty", "", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool invalid = !c.invalid;
        EXPECT_EQ(utils::DecodeHtml(c.html, &invalid), c.expected);
        EXPECT_EQ(invalid, c.invalid);
        EXPECT_EQ(utils::DecodeHtml(c.html), c.expected);
    }
}
