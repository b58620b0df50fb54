#pragma once

#include "library/gui/mode.h"
#include "library/gui/searchpredicates.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QDateEdit;
class QLineEdit;

// The cell editor of one search criterion: a subject, a predicate and an operand that is either a text or a date.
// The concrete editor names its subjects and their kinds once (initializeSubjects); from them this base registers
// one mode per subject in subject order (so the mode of subject i has id i) and decides, per mode, which predicates
// are offered and which operand field is shown. Every change the user makes is announced with commitData(this), so
// that the table writes the criterion back.
class AbstractSearchEditor : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractSearchEditor(QWidget* parent);
    ~AbstractSearchEditor() override;

    QSize sizeHint() const override;

    // An index outside the subjects, or a predicate the current subject does not offer, is warned about (subject)
    // or ignored (predicate) and changes nothing.
    virtual void setSubject(int subject);
    virtual int getSubject() const;
    virtual void setPredicate(int predicate);
    virtual int getPredicate() const;
    // The text field's text without white space at either end.
    virtual QString getText() const;
    virtual QDate getDate() const;
    virtual void setText(const QString& text);
    // An invalid date leaves the field as it is.
    virtual void setDate(const QDate& date);
    virtual void initializeWindow();
    virtual void initializeMode();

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
    // Offers the predicates of the subject whose mode is entered.
    void enterMode(int mode);

protected:
    // The names the warnings about an invalid index give, "Class::function".
    struct WarningNames
    {
        const char* setSubject;
        const char* setPredicate;
    };

    // Registers one mode per subject, fills the subject list with `subjects` and enters the first subject's mode.
    // `kinds` and `subjects` are in subject order and of one length.
    void initializeSubjects(const WarningNames& warningNames, std::vector<searchpredicates::SubjectKind> kinds,
        const QStringList& subjects);

    QComboBox* m_subjectComboBox;
    QComboBox* m_predicateComboBox;
    QLineEdit* m_textLineEdit;
    QDateEdit* m_dateEdit;
    Mode* m_mode;

private:
    WarningNames m_warningNames { "AbstractSearchEditor::setSubject", "AbstractSearchEditor::setPredicate" };
    std::vector<searchpredicates::SubjectKind> m_subjectKinds;
    std::vector<int> m_subjectModes;
};
