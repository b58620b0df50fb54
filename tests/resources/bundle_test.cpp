/*
 * Checks the compiled resource bundle. Every icon named in the source tree's icon table must load
 * at its folder's size. A few icons that code names directly must exist. The logon picture and the
 * licence text must also be present, and the licence text must name the application and give each
 * third-party material next to its licence. The icon list is rebuilt from the table on each run,
 * so adding a table line adds a check.
 */
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

// The icon paths that windows and dialogs name. Every entry of the rendering table is one of them.
QStringList IconNamesFromTheTable()
{
    // The table is read from the source tree given by the environment variable, or else relative
    // to the working directory.
    const char* root = std::getenv("BRV_TEST_SOURCE_DIR");
    QFile table(QString::fromLocal8Bit(root ? root : ".") + "/resources/icons/icons.map");
    // On failure the list comes back empty, and the size assertion in the test then stops it.
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << table.fileName().toStdString();
        return {};
    }
    QStringList names;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        // Blank lines, '#' comments and "picture " lines are skipped. Only the first
        // space-separated word is kept, so a line "32x32/clock.png x" yields
        // ":icons/32x32/clock.png".
        if (!line.isEmpty() && !line.startsWith('#') && !line.startsWith("picture ")) {
            names << ":icons/" + line.section(' ', 0, 0);
        }
    }
    return names;
}

TEST(ClientBundle, EveryNamedIconLoadsAtItsSize)
{
    const QStringList names = IconNamesFromTheTable();
    // A lower bound on the count, so that a truncated or mostly skipped table cannot pass with
    // only a few names.
    ASSERT_GE(names.size(), 125);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage image(name);
        ASSERT_FALSE(image.isNull());
        // Icons under ":icons/32x32/" must be 32 by 32. Every other listed icon must be 256 by
        // 256.
        const int size = name.startsWith(":icons/32x32/") ? 32 : 256;
        EXPECT_EQ(image.size(), QSize(size, size));
        // The icon must also render through QIcon at that size, not only load as a plain image.
        EXPECT_FALSE(QIcon(name).pixmap(size).isNull());
    }
}

TEST(ClientBundle, HoldsTheIconsTheWindowFrameworkAndItsDialogsName)
{
    // A few names that code already uses; the table-driven test above covers the rest.
    for (const char* name : { ":icons/32x32/users_add.png", ":icons/32x32/users_edit.png",
             ":icons/32x32/clock_forward.png", ":icons/32x32/server_client.png", ":icons/32x32/shield_key.png",
             ":icons/256x256/magic_wand_recycle.png" }) {
        SCOPED_TRACE(name);
        // QFile::exists sees resource paths, so this checks the entry is in the compiled bundle.
        EXPECT_TRUE(QFile::exists(name));
    }
}

TEST(ClientBundle, HoldsTheLogonPictureAndTheLicenceText)
{
    const QImage picture(":images/login.jpg");
    EXPECT_FALSE(picture.isNull());

    QFile license(":resources/license.txt");
    ASSERT_TRUE(license.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(license.readAll());
    // The licence text must name the application.
    EXPECT_TRUE(text.contains("Brolvane Client"));
    // Each piece of third-party material the client carries, with its licence.
    const struct
    {
        const char* material;
        const char* licence;
    } rows[] = {
        { "Adwaita", "GNU Lesser General Public License version 3" },
        { "Material Design icons 3.0.1", "Apache License 2.0" },
        { "en_US Hunspell dictionary", "SCOWL licence" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.material);
        // The material's name must appear somewhere in the text. Otherwise the lookup below would
        // start from -1.
        const qsizetype at = text.indexOf(QLatin1String(row.material));
        ASSERT_GE(at, 0);
        // The paragraph runs from the material's name to the next blank line. For example, a
        // paragraph naming a dictionary followed by its licence passes, while a licence named only
        // in a later paragraph does not.
        const qsizetype paragraphEnd = text.indexOf(QLatin1String("\n\n"), at);
        EXPECT_TRUE(text.mid(at, paragraphEnd - at).contains(QLatin1String(row.licence)));
    }
}

} // namespace
