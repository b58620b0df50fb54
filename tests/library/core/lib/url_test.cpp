#include "library/core/lib/url.h"

#include <gtest/gtest.h>

TEST(Url, IsSecureOnlyForValidHttpsAddressesInAnyLetterCase)
{
    const struct
    {
        const char* text;
        bool secure;
    } rows[] = {
        { "https://example.org/a?b=c", true },
        { "HTTPS://example.org", true },
        { "hTTpS://example.org", true },
        { "http://example.org", false },
        { "ftp://example.org", false },
        { "example.org", false },
        { "", false },
        { "https://[::1", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Url(QString::fromUtf8(row.text)).isSecure(), row.secure);
        EXPECT_EQ(Url(QUrl(QString::fromUtf8(row.text))).isSecure(), row.secure);
    }
}

TEST(Url, TrySecureReplacesAnotherSchemeOfAValidAddressOnly)
{
    const struct
    {
        const char* text;
        bool result;
        bool changed;
        const char* after;
    } rows[] = {
        { "http://example.org/x", true, true, "https://example.org/x" },
        { "HTTPS://example.org/x", true, false, "https://example.org/x" },
        { "ftp://example.org", true, true, "https://example.org" },
        { "", false, false, "" },
        { "https://[::1", false, false, "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Url url(QString::fromUtf8(row.text));
        bool changed = !row.changed;
        EXPECT_EQ(url.trySecure(changed), row.result);
        EXPECT_EQ(changed, row.changed);
        if (row.result) {
            EXPECT_EQ(url.toString(), QString::fromUtf8(row.after));
        }
    }
}

TEST(Url, StartsWithoutDocumentOrDescriptionAndKeepsWhatIsSet)
{
    Url url(QStringLiteral("https://example.org"));
    EXPECT_TRUE(url.getDocumentId().null());
    EXPECT_TRUE(url.getDescription().isEmpty());
    EXPECT_FALSE(url.isEmpty());
    EXPECT_TRUE(Url(QString()).isEmpty());

    url.setDocumentId(42);
    url.setDescription(QStringLiteral("Manual"));
    const Url copy = url;
    EXPECT_EQ(int(copy.getDocumentId()), 42);
    EXPECT_EQ(copy.getDescription(), QStringLiteral("Manual"));
}

TEST(Url, WritesTheDefaultTextAsUtf8AndHidesThePasswordWhenDisplayed)
{
    const Url url(QStringLiteral("https://user:secret@example.org/r\u00e9sum\u00e9 page"));
    EXPECT_EQ(url.toString(), QStringLiteral("https://user:secret@example.org/r\u00e9sum\u00e9 page"));
    EXPECT_EQ(std::string(url), std::string("https://user:secret@example.org/r\xc3\xa9sum\xc3\xa9 page"));
    EXPECT_FALSE(url.toDisplayString().contains(QStringLiteral("secret")));
    EXPECT_EQ(static_cast<const QUrl&>(url).host(), QStringLiteral("example.org"));
}
