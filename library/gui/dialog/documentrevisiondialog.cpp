/*
 * Parses the stored revision time as UTC and puts it in local time, with the document name, into
 * the window title. Below it a read-only text view shows the revision's HTML, then a separator and
 * a box with only Close. The constructor is the only reader of the three texts it keeps as
 * members.
 */
#include "library/gui/dialog/documentrevisiondialog.h"

#include "library/core/lib/utils.h"
#include "library/gui/linguist.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFrame>
#include <QIcon>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtDebug>

namespace {
constexpr char WINDOW_ICON[] = ":icons/32x32/clock_forward.png";
}

DocumentRevisionDialog::DocumentRevisionDialog(
    const QString& documentName, const QString& revisionTime, const QString& revisionBody, QWidget* parent)
    : QDialog(parent)
    , m_documentName(documentName)
    , m_revisionTime(revisionTime)
    , m_revisionBody(revisionBody)
    , m_textEdit(new QTextEdit)
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Close))
{
    // Parsed as UTC and converted with toLocalTime, so the title shows the time on the viewer's
    // clock.
    const QDateTime revisionDateTimeUtc = utils::GetDateTimeFromStringDateTime(m_revisionTime.toStdString(), Qt::UTC);
    if (revisionDateTimeUtc.isValid()) {
        // Both places filled in one pass, so that a "%2" inside the document name stays as it is.
        setWindowTitle(
            tr("WindowTitle")
                .arg(m_documentName, revisionDateTimeUtc.toLocalTime().toString(Linguist::tr("QDateTimeFormat"))));
    } else {
        // An unparsable time leaves the window without a title, but the dialog still opens and
        // shows the body.
        qWarning("DocumentRevisionDialog::DocumentRevisionDialog: not documentRevisionDateTimeUTC.isValid()");
    }
    setWindowIcon(QIcon(QString::fromLatin1(WINDOW_ICON)));
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);

    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setMinimumHeight(SEPARATOR_MINIMUM_HEIGHT);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(m_textEdit);
    mainLayout->addWidget(separator);
    mainLayout->addWidget(m_buttonBox);

    m_textEdit->setHtml(m_revisionBody);
    m_textEdit->setReadOnly(true);
    // NoTextInteraction also blocks selecting and copying the text, beyond what read-only alone
    // blocks.
    m_textEdit->setTextInteractionFlags(Qt::NoTextInteraction);

    // Close sends rejected(); close() then ends exec() with QDialog::Rejected.
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::close);
}

DocumentRevisionDialog::~DocumentRevisionDialog() = default;
