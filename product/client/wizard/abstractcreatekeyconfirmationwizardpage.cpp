/*
 * Composes the HTML text that describes a key's conditions and its users. conditionsSummary
 * appends one translated sentence per condition in a fixed order, choosing between two keys for
 * each condition. Some of those translations open a list that ListItem fills and LIST_END closes.
 * The switch, months, weekdays and whether a duration exists are read from the KeyConditionReader;
 * the times, the duration's number and unit, and the expiration date come from wizard fields.
 */
#include "product/client/wizard/abstractcreatekeyconfirmationwizardpage.h"

#include "library/core/proxy/keyconditionreader.h"
#include "library/gui/linguist.h"
#include "library/gui/selectuserswidget.h"
#include "product/client/wizard/keyconditions.h"

#include <QListWidgetItem>

#include <array>

namespace {

// Appended once after the last item of each list that a translation opened.
constexpr char LIST_END[] = "</ul>";

// By bit position from the first month on, January first.
constexpr std::array<const char*, 12> MONTHS = { QT_TRANSLATE_NOOP("Linguist", "January"),
    QT_TRANSLATE_NOOP("Linguist", "February"), QT_TRANSLATE_NOOP("Linguist", "March"),
    QT_TRANSLATE_NOOP("Linguist", "April"), QT_TRANSLATE_NOOP("Linguist", "May"), QT_TRANSLATE_NOOP("Linguist", "June"),
    QT_TRANSLATE_NOOP("Linguist", "July"), QT_TRANSLATE_NOOP("Linguist", "August"),
    QT_TRANSLATE_NOOP("Linguist", "September"), QT_TRANSLATE_NOOP("Linguist", "October"),
    QT_TRANSLATE_NOOP("Linguist", "November"), QT_TRANSLATE_NOOP("Linguist", "December") };

// position is the key bit tested for the day; name is the untranslated text in the shared context.
struct Weekday
{
    unsigned position;
    const char* name;
};

// Listed from Monday, though the key's bits start on Sunday.
constexpr std::array<Weekday, 7> WEEKDAYS = { {
    { KeyConditionReader::FIRST_WEEKDAY + 1, QT_TRANSLATE_NOOP("Linguist", "Monday") },
    { KeyConditionReader::FIRST_WEEKDAY + 2, QT_TRANSLATE_NOOP("Linguist", "Tuesday") },
    { KeyConditionReader::FIRST_WEEKDAY + 3, QT_TRANSLATE_NOOP("Linguist", "Wednesday") },
    { KeyConditionReader::FIRST_WEEKDAY + 4, QT_TRANSLATE_NOOP("Linguist", "Thursday") },
    { KeyConditionReader::FIRST_WEEKDAY + 5, QT_TRANSLATE_NOOP("Linguist", "Friday") },
    { KeyConditionReader::FIRST_WEEKDAY + 6, QT_TRANSLATE_NOOP("Linguist", "Saturday") },
    { KeyConditionReader::FIRST_WEEKDAY, QT_TRANSLATE_NOOP("Linguist", "Sunday") },
} };

} // namespace

AbstractCreateKeyConfirmationWizardPage::AbstractCreateKeyConfirmationWizardPage(QWidget* parent)
    : AbstractTextWizardPage(parent)
{ }

QString AbstractCreateKeyConfirmationWizardPage::ListItem(const QString& text)
{
    // The text is not escaped here: callers pass translated names or text they have escaped
    // themselves.
    return QStringLiteral("<li>%1</li>").arg(text);
}

QString AbstractCreateKeyConfirmationWizardPage::conditionsSummary(
    const KeyConditionReader& conditions, const QList<QListWidgetItem*>& users) const
{
    QString summary;
    // The ACTIVE_STATUS bit picks the opening sentence: "TranslationE" when it is set,
    // "TranslationD" when it is not.
    summary += translated(conditions.active(KeyConditionReader::ACTIVE_STATUS) ? "TranslationE" : "TranslationD");

    if (conditions.activeDuringYear()) {
        summary += translated("TranslationG");
        // Month index maps to bit FIRST_MONTH + index, e.g. index 2 (March) is bit FIRST_MONTH +
        // 2; only months whose bit is set get an item.
        for (unsigned index = 0; index < MONTHS.size(); ++index) {
            if (conditions.active(KeyConditionReader::FIRST_MONTH + index)) {
                summary += ListItem(Linguist::tr(MONTHS[index]));
            }
        }
        summary += LIST_END;
    } else {
        summary += translated("TranslationF");
    }

    if (conditions.activeDuringWeek()) {
        summary += translated("TranslationI");
        // The table is walked instead of the bits, so items come out Monday to Sunday even though
        // Sunday is bit FIRST_WEEKDAY.
        for (const Weekday& weekday : WEEKDAYS) {
            if (conditions.active(weekday.position)) {
                summary += ListItem(Linguist::tr(weekday.name));
            }
        }
        summary += LIST_END;
    } else {
        summary += translated("TranslationH");
    }

    // What is stored decides: equal start and end times store no window, and the summary says so.
    const QTime from = field("fromTime").toTime();
    const QTime to = field("toTime").toTime();
    // %1 and %2 of "TranslationK" get the start and end times in the form ShortTime gives.
    if (keyconditions::HasDailyWindow(field("restrictedHours").toBool(), from, to, field("region").toString())) {
        summary += translated("TranslationK").arg(keyconditions::ShortTime(from), keyconditions::ShortTime(to));
    } else {
        summary += translated("TranslationJ");
    }

    // Whether a duration exists comes from the conditions, but the number and unit come from the
    // fields: a nonzero combo index means hours and zero means minutes, so spin 90 with index 0
    // shows 90 and "minutes".
    if (conditions.sessionDuration() != 0) {
        summary += translated("TranslationO")
                       .arg(QString::number(field("durationSpinBox").toInt()),
                           field("durationComboBox").toInt() != 0 ? Linguist::tr("hours") : Linguist::tr("minutes"));
    } else {
        summary += translated("TranslationN");
    }

    // ExpirationSentence picks one of the three texts from the calendar date; the choice is made
    // inside keyconditions.
    summary += keyconditions::ExpirationSentence(field("expirationDateCalendar").toDate(), translated("TranslationQ"),
        translated("TranslationR"), translated("TranslationS"));

    // Only whether a password is set is shown, never its value.
    summary += translated(conditions.password().empty() ? "TranslationT" : "TranslationU");

    // With no users, "TranslationV" stands alone and no list is opened.
    if (users.isEmpty()) {
        summary += translated("TranslationV");
    } else {
        summary += translated("TranslationW");
        for (const QListWidgetItem* item : users) {
            const auto user = item->data(SelectUsersWidget::USER_ROLE).value<brv::data::User>();
            // Formats "last, first middle"; an empty middle name leaves a trailing space, e.g.
            // "Smith, Anna ".
            const QString name = QStringLiteral("%1, %2 %3")
                                     .arg(QString::fromStdString(user.user_last_name()),
                                         QString::fromStdString(user.user_first_name()),
                                         QString::fromStdString(user.user_middle_name()));
            // Escaped because names come from user records and would otherwise be read as markup.
            summary += ListItem(name.toHtmlEscaped());
        }
        summary += LIST_END;
    }
    return summary;
}
