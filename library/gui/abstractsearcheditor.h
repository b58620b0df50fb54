#pragma once

#include "library/gui/mode.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <string>

class QComboBox;
class QDateEdit;
class QLineEdit;

// The cell editor of one search criterion: a subject, a predicate and an operand that is either a text or a date.
// The concrete editor fills the subject list, registers one mode per subject in subject order (so the mode of
// subject i has id i) and decides, per mode, which predicates are offered and which operand field is shown.
// Every change the user makes is announced with commitData(this), so that the table writes the criterion back.
class AbstractSearchEditor : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractSearchEditor(QWidget* parent);
    ~AbstractSearchEditor() override;

    QSize sizeHint() const override;

    virtual void setSubject(int subject) = 0;
    virtual int getSubject() const;
    virtual void setPredicate(int predicate) = 0;
    virtual int getPredicate() const;
    // The text field's text without white space at either end.
    virtual QString getText() const;
    virtual QDate getDate() const;
    virtual void setText(const QString& text);
    // An invalid date leaves the field as it is.
    virtual void setDate(const QDate& date);
    virtual void initializeWindow();
    virtual void initializeMode() = 0;

    Mode* mode();
    int getMode() const;
    std::string getModeName(int mode) const;
    void setMode(int mode);
    int registerMode(int parent, const std::string& name);
    int registerMode(const std::string& name, int parent);
    void registerProp(
        int mode, Mode::Condition condition, QObject* object, const std::string& name, const QVariant& value);
    void registerTran(int source, int target);

signals:
    void commitData(QWidget* editor);

public slots:
    void subjectChanged(int index);
    void predicateChanged(int index);
    void textEditingFinished();
    void dateChanged(QDate date);

protected:
    QComboBox* m_subjectComboBox;
    QComboBox* m_predicateComboBox;
    QLineEdit* m_textLineEdit;
    QDateEdit* m_dateEdit;
    Mode* m_mode;
};
