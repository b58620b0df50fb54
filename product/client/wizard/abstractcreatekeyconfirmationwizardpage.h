#pragma once

#include "product/client/wizard/abstracttextwizardpage.h"

#include <QList>

class KeyConditionReader;
class QListWidgetItem;

// The last page of a create-key wizard: a summary of what each new key will be, rebuilt every time the page is
// entered. Conditions that make a key useless are shown in red; the page warns but never blocks Finish. The
// document and folder pages differ in the revision line and the permissions; the rest is said here once, in the
// page's own texts ("TranslationD" to "TranslationW").
class AbstractCreateKeyConfirmationWizardPage : public AbstractTextWizardPage
{
    Q_OBJECT

protected:
    explicit AbstractCreateKeyConfirmationWizardPage(QWidget* parent);

    // The switch, months, weekdays, daily window, session duration, expiration date, passcode and users, read from
    // the key template's conditions and the condition pages' fields.
    QString conditionsSummary(const KeyConditionReader& conditions, const QList<QListWidgetItem*>& users) const;
    // One item of a list that a translation opens with "<ul>".
    static QString ListItem(const QString& text);
};
