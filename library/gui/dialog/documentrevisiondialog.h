#pragma once

#include <QDialog>

class QDialogButtonBox;
class QTextEdit;

// Shows one stored revision of a document, read-only and without any text interaction, titled with the document's
// name and the revision's time in local time. Close ends it with QDialog::Rejected.
class DocumentRevisionDialog : public QDialog
{
    Q_OBJECT

public:
    // The revision time is a stored UTC timestamp text; the body is the revision's rich text (HTML).
    DocumentRevisionDialog(const QString& documentName, const QString& revisionTime, const QString& revisionBody,
        QWidget* parent = nullptr);
    ~DocumentRevisionDialog() override;

private:
    static constexpr int MINIMUM_WIDTH = 800;
    static constexpr int MINIMUM_HEIGHT = 600;
    static constexpr int SEPARATOR_MINIMUM_HEIGHT = 10;

    QString m_documentName;
    QString m_revisionTime;
    QString m_revisionBody;
    QTextEdit* m_textEdit;
    QDialogButtonBox* m_buttonBox;
};
