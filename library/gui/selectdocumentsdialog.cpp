/*
 * Wraps one SelectDocumentsWidget in a dialog: the widget's layout is adopted above a separator
 * and the OK, Cancel and Reset buttons, and the user, document, exclusion and init calls pass
 * straight through to the widget. The widget's setMode signal drives the OK button, which is
 * enabled on the selected-documents-filled mode and disabled on the empty one; any other mode
 * leaves it as it is. Reset reruns the widget's init without closing the dialog.
 */
#include "library/gui/selectdocumentsdialog.h"

#include "library/gui/selectdocumentswidget.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int MINIMUM_WIDTH = 800;
constexpr int MINIMUM_HEIGHT = 600;
constexpr int SEPARATOR_HEIGHT = 10;

} // namespace

SelectDocumentsDialog::SelectDocumentsDialog(QWidget* parent)
    : QDialog(parent)
    , m_selectDocumentsWidget(new SelectDocumentsWidget(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset))
{
    setWindowTitle(tr("SelectDocumentsDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/documents_empty.png")));
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);

    auto* separator = new QFrame;
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    separator->setMinimumHeight(SEPARATOR_HEIGHT);
    auto* layout = new QVBoxLayout(this);
    // The widget is a controller whose controls sit in this layout, so adopting the layout puts
    // them on the dialog's window.
    layout->addLayout(m_selectDocumentsWidget->getLayout());
    layout->addWidget(separator);
    layout->addWidget(m_buttonBox);

    connect(m_selectDocumentsWidget, &SelectDocumentsWidget::setMode, this, &SelectDocumentsDialog::setMode);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The widget's init clears the back and forward history and reloads the home folder, but it
    // does not touch the selected list, so the choices made so far survive a Reset.
    connect(m_buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, m_selectDocumentsWidget,
        &SelectDocumentsWidget::init);
    // The picker started before this connection, so OK starts disabled until a document is selected.
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void SelectDocumentsDialog::setUserId(int userId)
{
    m_selectDocumentsWidget->setUserId(userId);
}

void SelectDocumentsDialog::addDocument(const brv::data::Document& document)
{
    m_selectDocumentsWidget->addDocument(document);
}

void SelectDocumentsDialog::addExcludedDocument(int documentId)
{
    m_selectDocumentsWidget->addExcludedDocument(documentId);
}

brv::data::Documents SelectDocumentsDialog::selectedDocuments() const
{
    return m_selectDocumentsWidget->selectedDocuments();
}

void SelectDocumentsDialog::init()
{
    m_selectDocumentsWidget->init();
}

void SelectDocumentsDialog::setMode(int mode)
{
    // The mode ids come from the widget's own registry at construction, so they are compared with
    // its fields rather than with fixed numbers.
    if (mode == m_selectDocumentsWidget->modeSelectedDocumentsEmpty) {
        m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    } else if (mode == m_selectDocumentsWidget->modeSelectedDocumentsFilled) {
        m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    }
}
