#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <string>

class KeyConditionWriter;
class QWizard;
class QSize;
class QWizardPage;

// What the key wizards and the keyrings make of the condition pages' choices, said once: the stored forms of a
// key's expiration date, passcode, session duration and daily window, and the short texts their summaries show.
namespace keyconditions {

// The chosen calendar day as the key stores its expiration: that date at 00:00:00 in the record form of a
// timestamp ("2031-06-10 00:00:00"), whatever the machine's time zone; "" for an invalid date or one outside the
// record range.
std::string ExpirationDateText(const QDate& date);

// The passcode digits in the form a key stores them: hashed, then encoded with a fresh salt.
std::string StoredPasscode(const QString& passcode);

// The session duration in seconds: the count times 60 (minutes) or 3600 (any other unit index); 0 when the
// duration is not restricted or the count is not positive.
int SessionDurationSeconds(bool restricted, int count, int unitsIndex);

// A key gets a daily window only when it is restricted to valid times, the start strictly before the end, in a
// named region; otherwise it stores "00:00:00" to "00:00:00" and no region, which means no restriction.
bool HasDailyWindow(bool restricted, const QTime& from, const QTime& to, const QString& region);
// Writes the daily window that HasDailyWindow allows, or else no restriction: the same choice stores the same
// window whether a key is created or changed.
void WriteDailyWindow(
    KeyConditionWriter& conditions, bool restricted, const QTime& from, const QTime& to, const QString& region);

// Writes the choices of the wizard's condition pages into a key's descriptor through its fields: the switch, the
// months and weekdays, the daily window, the passcode (only a validated one), the session duration, the
// expiration date, and audits and expiration action both 0. Permissions are the caller's.
void WriteConditions(const QWizard& wizard, KeyConditionWriter& conditions);

// The sentence on the expiration date: `today`, `tomorrow` or `later` by the days from today, with %1 = the long
// date and, in `later`, %2 = the days.
QString ExpirationSentence(const QDate& date, const QString& today, const QString& tomorrow, const QString& later);

// Days from today's local date (the program's clock) to `date`.
qint64 DaysFromToday(const QDate& date);
// "Tuesday, June 10, 2031", with English names.
QString LongDate(const QDate& date);
// "8:00 AM", with English markers.
QString ShortTime(const QTime& time);

// The page's title and subtitle, looked up with the page's own class name as context under the keys
// "<class>Title" and "<class>SubTitle", and its logo.
void SetPageTexts(QWizardPage& page, const char* logo);
// Sets the key wizard's window title (the key "<class>Title" in its own context), icon, minimum size and the
// modern style, and adds the pages in order: the page id is the position.
void InitializeWizard(QWizard& wizard, const char* icon, const QSize& minimumSize, const QList<QWizardPage*>& pages);
// A text looked up with the object's own class name as context.
QString Translate(const QObject& object, const char* key);

} // namespace keyconditions
