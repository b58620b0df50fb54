/*
 * Builds a form of alignment, padding, spacing, row and column controls above an editable list
 * holding one width per column, and keeps that list as long as the columns spin box's value.
 * initializeWidgets must run before initializeLayout and the connects, as both use the pointers it
 * sets.
 */
#include "product/client/dialog/inserttabledialog.h"

#include "library/gui/linguist.h"
#include "product/client/dialog/columnwidthdelegate.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Upper bounds for padding and spacing (from 0) and for rows and columns (from 1); every spin box
// starts at 1.
const int MaximumSpacing = 99;
const int MaximumCount = 99;
const int InitialValue = 1;

} // namespace

InsertTableDialog::InsertTableDialog(QWidget* parent)
    : QDialog(parent)
{
    initializeWidgets();
    initializeLayout();
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the initial setValue(1), so that value emits nothing here; appendColumnWidth
    // already matched the list to that one column.
    connect(m_columnsSpinBox, &QSpinBox::valueChanged, this, &InsertTableDialog::columnsSpinBoxValueChanged);
}

void InsertTableDialog::initializeWidgets()
{
    // Widgets are created without a parent; the layouts built in initializeLayout reparent them to
    // the dialog.
    m_alignmentComboBox = new QComboBox;
    // The alignment names are the editor's own and stay untranslated.
    m_alignmentComboBox->addItems(
        { QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Centered"), QStringLiteral("Justified") });
    m_alignmentComboBox->setCurrentIndex(0);

    m_cellPaddingSpinBox = new QSpinBox;
    m_cellPaddingSpinBox->setRange(0, MaximumSpacing);
    m_cellPaddingSpinBox->setValue(InitialValue);
    m_cellSpacingSpinBox = new QSpinBox;
    m_cellSpacingSpinBox->setRange(0, MaximumSpacing);
    m_cellSpacingSpinBox->setValue(InitialValue);
    m_rowsSpinBox = new QSpinBox;
    m_rowsSpinBox->setRange(1, MaximumCount);
    m_rowsSpinBox->setValue(InitialValue);
    m_columnsSpinBox = new QSpinBox;
    m_columnsSpinBox->setRange(1, MaximumCount);
    m_columnsSpinBox->setValue(InitialValue);

    m_columnsListWidget = new QListWidget;
    m_columnsListWidget->setItemDelegate(new ColumnWidthDelegate(m_columnsListWidget));
    appendColumnWidth();

    m_okPushButton = new QPushButton(Linguist::tr("Ok"));
    m_okPushButton->setDefault(true);
    m_cancelPushButton = new QPushButton(Linguist::tr("Cancel"));
}

void InsertTableDialog::initializeLayout()
{
    setWindowTitle(tr("InsertTableDialogTitle"));

    auto* form = new QFormLayout;
    form->addRow(tr("Alignment"), m_alignmentComboBox);
    form->addRow(tr("CellPadding"), m_cellPaddingSpinBox);
    form->addRow(tr("CellSpacing"), m_cellSpacingSpinBox);
    form->addRow(tr("Rows"), m_rowsSpinBox);
    form->addRow(tr("Columns"), m_columnsSpinBox);

    auto* widthsBox = new QGroupBox(tr("ColumnWidths"));
    auto* widthsLayout = new QVBoxLayout(widthsBox);
    widthsLayout->addWidget(m_columnsListWidget);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_okPushButton);
    buttons->addWidget(m_cancelPushButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(widthsBox);
    layout->addLayout(buttons);
}

void InsertTableDialog::appendColumnWidth()
{
    auto* item = new QListWidgetItem(QString::number(DEFAULT_COLUMN_WIDTH), m_columnsListWidget);
    // Adding ItemIsEditable to the default flags lets the user edit the width in place.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

void InsertTableDialog::columnsSpinBoxValueChanged(int columns)
{
    // E.g. from 5 columns to 2: the last three widths are taken off and deleted, and the first two
    // keep any edited values; takeItem hands the item over, so the delete is needed.
    while (m_columnsListWidget->count() > columns) {
        delete m_columnsListWidget->takeItem(m_columnsListWidget->count() - 1);
    }
    while (m_columnsListWidget->count() < columns) {
        appendColumnWidth();
    }
}
