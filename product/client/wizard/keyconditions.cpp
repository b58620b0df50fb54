/*
 * Implements the helpers the key wizards share: turning wizard choices into the stored forms of a
 * key's conditions, and producing the dates, times and translated texts their pages show.
 * WriteConditions is the main path. It reads the condition pages' fields by name from the wizard
 * and writes them through a KeyConditionWriter, using the smaller converters for the daily window,
 * passcode, session duration and expiration. The page and wizard setup helpers build translation
 * keys from the runtime class name, so each subclass supplies its own texts.
 */
#include "product/client/wizard/keyconditions.h"

#include "library/core/proxy/keyconditionreader.h"
#include "library/core/proxy/keyconditionwriter.h"
#include "library/database/lib/clock.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/security/cryptographer.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QWizard>
#include <QWizardPage>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <array>

namespace keyconditions {

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int MINUTES_INDEX = 0;
constexpr char NO_TIME[] = "00:00:00";
constexpr char STORED_TIME_FORMAT[] = "hh:mm:ss";
constexpr char LONG_DATE_FORMAT[] = "dddd, MMMM d, yyyy";
constexpr char SHORT_TIME_FORMAT[] = "h:mm AP";

// The month fields January first, then the weekday fields Sunday first: their bits follow the switch in this order.
constexpr std::array<const char*, 19> PERIOD_FIELDS
    = { "january", "february", "march", "april", "may", "june", "july", "august", "september", "october", "november",
          "december", "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday" };

} // namespace

std::string ExpirationDateText(const QDate& date)
{
    // A field that holds no date reads as an invalid QDate and stores no expiration.
    if (!date.isValid()) {
        return {};
    }
    // Boost reports a year, month or day it cannot represent by throwing exceptions derived from
    // std::out_of_range; these yield an empty string, just like an invalid date.
    try {
        // The calendar day itself at midnight: the day the user picked is the day stored, east or west of UTC.
        const boost::gregorian::date day(date.year(), date.month(), date.day());
        return DbTimestamp(boost::posix_time::ptime(day)).toDbString();
    } catch (const std::out_of_range&) {
        return {};
    }
}

std::string StoredPasscode(const QString& passcode)
{
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    // The passcode is hashed first and the hash then encoded; the reset-password page uses the
    // same chain for the account password.
    return cryptographer->encodePassword(cryptographer->hashPassword(passcode.toStdString()));
}

int SessionDurationSeconds(bool restricted, int count, int unitsIndex)
{
    if (!restricted || count <= 0) {
        return 0;
    }
    // Index 0 means minutes and any other index means hours: a count of 90 at index 0 gives 5400,
    // and 2 at index 1 gives 7200.
    return count * (unitsIndex == MINUTES_INDEX ? SECONDS_PER_MINUTE : SECONDS_PER_HOUR);
}

bool HasDailyWindow(bool restricted, const QTime& from, const QTime& to, const QString& region)
{
    // The strict from < to rules out an empty window and one that crosses midnight, so 22:00 to
    // 06:00 gets no window.
    return restricted && from.isValid() && to.isValid() && from < to && !region.isEmpty();
}

void WriteDailyWindow(
    KeyConditionWriter& conditions, bool restricted, const QTime& from, const QTime& to, const QString& region)
{
    // Times are stored as hh:mm:ss, so 8:00 AM to 5:00 PM in a named region becomes "08:00:00" and
    // "17:00:00".
    if (HasDailyWindow(restricted, from, to, region)) {
        conditions.setActiveFrom(from.toString(STORED_TIME_FORMAT).toStdString());
        conditions.setActiveTo(to.toString(STORED_TIME_FORMAT).toStdString());
        conditions.setActiveRegion(region.toStdString());
    } else {
        conditions.setActiveFrom(NO_TIME);
        conditions.setActiveTo(NO_TIME);
        conditions.setActiveRegion({});
    }
}

void WriteConditions(const QWizard& wizard, KeyConditionWriter& conditions)
{
    // The switch comes first, then the month and weekday flags: position i of PERIOD_FIELDS sets
    // index FIRST_MONTH + i, so "sunday" at position 12 lands at FIRST_MONTH + 12.
    conditions.setActive(KeyConditionReader::ACTIVE_STATUS, wizard.field("active").toBool());
    for (unsigned index = 0; index < PERIOD_FIELDS.size(); ++index) {
        conditions.setActive(KeyConditionReader::FIRST_MONTH + index, wizard.field(PERIOD_FIELDS[index]).toBool());
    }

    // The field names must match those the condition pages registered; an unknown name reads as an
    // empty QVariant, which gives false, 0, an invalid time or an empty string.
    WriteDailyWindow(conditions, wizard.field("restrictedHours").toBool(), wizard.field("fromTime").toTime(),
        wizard.field("toTime").toTime(), wizard.field("region").toString());

    // Present and 0: a new key audits nothing.
    conditions.setAudit(0, false);

    // Only a passcode whose re-entry matched is taken; the digits never leave the wizard in the clear.
    conditions.setPassword(
        wizard.field("passcodeIsValid").toBool() ? StoredPasscode(wizard.field("passcode").toString()) : std::string());

    conditions.setSessionDuration(SessionDurationSeconds(wizard.field("restrictedDuration").toBool(),
        wizard.field("durationSpinBox").toInt(), wizard.field("durationComboBox").toInt()));

    conditions.setExpirationDate(ExpirationDateText(wizard.field("expirationDateCalendar").toDate()));
    // No page chooses an expiration action, so 0 is always written.
    conditions.setExpirationAction(0);
}

qint64 DaysFromToday(const QDate& date)
{
    const boost::gregorian::date today = Clock::localDay();
    // Today comes from Clock::localDay rather than the system date, so the count follows the
    // program's clock.
    return QDate(today.year(), today.month(), today.day()).daysTo(date);
}

QString ExpirationSentence(const QDate& date, const QString& today, const QString& tomorrow, const QString& later)
{
    // Example: a date three days ahead takes `later`, with %1 the long date and %2 "3".
    const qint64 days = DaysFromToday(date);
    if (days == 0) {
        return today.arg(LongDate(date));
    }
    if (days == 1) {
        return tomorrow.arg(LongDate(date));
    }
    return later.arg(LongDate(date), QString::number(days));
}

QString LongDate(const QDate& date)
{
    return QLocale::c().toString(date, LONG_DATE_FORMAT);
}

QString ShortTime(const QTime& time)
{
    return QLocale::c().toString(time, SHORT_TIME_FORMAT);
}

QString Translate(const QObject& object, const char* key)
{
    // metaObject() gives the most-derived Q_OBJECT class, so a page calling this from its own
    // constructor body uses its own name, such as "CreateFolderKeyConfirmationWizardPage".
    return QCoreApplication::translate(object.metaObject()->className(), key);
}

void InitializeWizard(QWizard& wizard, const char* icon, const QSize& minimumSize, const QList<QWizardPage*>& pages)
{
    // For a CreateFolderKeyWizard, the key looked up is "CreateFolderKeyWizardTitle".
    wizard.setWindowTitle(
        Translate(wizard, QByteArray(QByteArray(wizard.metaObject()->className()) + "Title").constData()));
    wizard.setWindowIcon(QIcon(icon));
    wizard.setMinimumSize(minimumSize);
    wizard.setWizardStyle(QWizard::ModernStyle);
    for (QWizardPage* page : pages) {
        wizard.addPage(page);
    }
}

void SetPageTexts(QWizardPage& page, const char* logo)
{
    // For the folder key introduction page, the keys are
    // "CreateFolderKeyIntroductionWizardPageTitle" and
    // "CreateFolderKeyIntroductionWizardPageSubTitle".
    const QByteArray name = page.metaObject()->className();
    page.setTitle(Translate(page, QByteArray(name + "Title").constData()));
    page.setSubTitle(Translate(page, QByteArray(name + "SubTitle").constData()));
    page.setPixmap(QWizard::LogoPixmap, QPixmap(logo));
}

} // namespace keyconditions
