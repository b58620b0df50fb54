/*
 * Lets the user choose between the document's current revision and one earlier revision from its
 * history. The two radio buttons and two properties of the history widget are registered as wizard
 * fields, which the revision wizard and its confirmation page read. Only the current-revision
 * button's toggle is connected. Turning it off fetches the revisions from the server and fills the
 * list, with the first row selected. When nothing can be listed, the page switches back to the
 * current revision.
 */
#include "product/client/wizard/selectrevisionwizardpage.h"

#include "library/core/proxy/keyreader.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/serverexchange.h"
#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/revisionhistorylistwidget.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"

#include <QFrame>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr char LOGO[] = ":icons/32x32/document_empty_clock_back.png";
constexpr int SELECT_DOCUMENT = 41;

// Fills the list with the document's revisions in the server's order, each showing its start in local time and
// keeping the start text as sent; a revision without a readable start is left out. True when any is listed.
bool InitializeRevisionHistoryListWidget(QListWidget* list, int documentId)
{
    // Clearing first means a repeated load replaces the rows rather than appending duplicates.
    list->clear();
    brv::data::SelectDocumentRequest request;
    request.set_document_id(documentId);
    // The whole system period, so that every stored revision matches.
    request.mutable_sys_period()->set_from(DbTimestamp::m_MinTimestamp);
    request.mutable_sys_period()->set_to(DbTimestamp::m_MaxTimestamp);
    brv::data::SelectDocumentReply reply;
    // If the exchange fails, no rows are added, the list stays empty and the function returns
    // false.
    if (serverexchange::Exchange(SELECT_DOCUMENT, request, reply, SelectRevisionWizardPage::REVISIONS_MINOR_OPCODE)) {
        const QIcon icon(LOGO);
        for (const brv::data::Document& document : reply.document()) {
            // A revision without a system period gets an empty start, which the validity check
            // below then skips.
            const std::string start = document.has_sys_period() ? document.sys_period().from() : std::string();
            const std::string shown = GetLocalTimestampDisplay(start, false);
            if (!DbTimestamp(start).isValid() || shown.empty()) {
                continue;
            }
            auto* item = new QListWidgetItem(icon, QString::fromStdString(shown), list);
            // The raw server text is kept next to the local display, so the exact start never has
            // to be re-derived from the display string.
            item->setData(Qt::UserRole, QString::fromStdString(start));
            item->setToolTip(QString::fromStdString(GetLocalTimestampDisplay(start, true)));
        }
    }
    if (list->count() == 0) {
        return false;
    }
    list->scrollToTop();
    // Selecting row 0 means revisionHistoryListWidgetItem returns a non-null item straight after a
    // successful load.
    list->setCurrentRow(0);
    list->item(0)->setSelected(true);
    return true;
}

} // namespace

SelectRevisionWizardPage::SelectRevisionWizardPage(QWidget* parent, int documentId)
    : QWizardPage(parent)
    , m_documentId(documentId)
    , m_currentRevision(new QRadioButton(this))
    , m_previousRevision(new QRadioButton(this))
    , m_history(new RevisionHistoryListWidget(this))
{
    initializeWindow();
    initializeWidgets();
}

void SelectRevisionWizardPage::initializeWindow()
{
    keyconditions::SetPageTexts(*this, LOGO);
}

void SelectRevisionWizardPage::initializeWidgets()
{
    m_history->setSelectionMode(QAbstractItemView::SingleSelection);
    m_history->hide();
    // This is checked before the connect below, so construction never triggers a server request.
    m_currentRevision->setChecked(true);
    registerField("currentRevision", m_currentRevision);
    registerField("previousRevision", m_previousRevision);
    // These two fields read named properties of the history widget rather than its default
    // property.
    registerField("revisionDateTime", m_history, "revisionDateTime");
    registerField("revisionSysStart", m_history, "revisionSysStart");
    m_currentRevision->setText(tr("CurrentRevision"));
    m_previousRevision->setText(tr("PreviousRevision"));

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_currentRevision);
    layout->addWidget(m_previousRevision);
    layout->addWidget(line);
    layout->addWidget(m_history);

    // Radio buttons with the same parent are auto-exclusive, so checking the previous-revision
    // button unchecks this one and emits toggled(false), which loads the history.
    connect(m_currentRevision, &QRadioButton::toggled, this, &SelectRevisionWizardPage::toggleCurrentRevision);
}

QListWidgetItem* SelectRevisionWizardPage::revisionHistoryListWidgetItem() const
{
    const QList<QListWidgetItem*> selected = m_history->selectedItems();
    // The list is in single selection mode, so there is at most one selected item; taking the
    // first covers it.
    return selected.isEmpty() ? nullptr : selected.first();
}

void SelectRevisionWizardPage::cleanupPage() { }

void SelectRevisionWizardPage::toggleCurrentRevision(bool state)
{
    if (state) {
        m_history->hide();
        // Emptying the list forces a fresh fetch the next time the previous revision is chosen.
        m_history->clear();
        return;
    }
    if (InitializeRevisionHistoryListWidget(m_history, m_documentId)) {
        m_history->show();
        m_history->setFocus();
    } else {
        m_history->hide();
        // Checking this button emits toggled(true), which re-enters this slot and hides and clears
        // the list again.
        m_currentRevision->setChecked(true);
        m_currentRevision->setFocus();
    }
}
