#pragma once

#include "library/gui/common.h"
#include "product/client/view/message/messageviewer.h"

#include "schema/document3.pb.h"
#include "schema/message3.pb.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;
class QPoint;
class QWidget;
class QLabel;
class QListWidget;
class QListWidgetItem;

// What the message reader and the message editor share beside the chain viewer: the filter label and the four
// boxes that restrict the shown chain to the messages that may be copied, exported to a text or PDF file, or
// printed (and, while a box is ticked, allow that action), the list of attached documents, and the audit record
// of a copy, export or print. The widgets are made without a parent; the inheriting window puts them into its
// layout, whose Qt parent owns them from then on.
class MessageReaderMixin : public MessageViewer
{
public:
    // The actions that the boxes switch: Copy and Select All follow the copy box, each export its box, Print and
    // Print Preview the print box.
    struct FilterActions
    {
        QAction* copy;
        QAction* selectAll;
        QAction* exportToTextFile;
        QAction* exportToPdfFile;
        QAction* print;
        QAction* printPreview;
    };

    MessageReaderMixin();
    ~MessageReaderMixin() override;

    QLabel* getFilterLabel() const { return m_filterLabel; }
    QCheckBox* getCopyCheckBox() const { return m_copyCheckBox; }
    QCheckBox* getTextCheckBox() const { return m_textCheckBox; }
    QCheckBox* getPdfCheckBox() const { return m_pdfCheckBox; }
    QCheckBox* getPrintCheckBox() const { return m_printCheckBox; }
    // The line under the attachment list that shows while the attachments could not be read.
    QLabel* getAttachmentsNotReadLabel() const { return m_attachmentsNotReadLabel; }

    // The document kept by an item of an attachment list.
    static brv::data::Document getDocument(const QListWidgetItem* item);

protected:
    // The four boxes in the order of every filter call: copy, text, PDF, print.
    std::vector<QCheckBox*> filterCheckBoxes() const;
    // Shows the message and its chain as the ticked boxes allow.
    void displayFilteredMessageChain(const brv::data::Message& message);
    // Enables each action exactly while its box is ticked, and lets the text be selected only while the copy
    // box is.
    void applyFilters(const FilterActions& actions) const;
    void setFilterWidgetsEnabled(bool enabled) const;

    // An attachment item for the document, added to the list.
    static QListWidgetItem* addDocumentItem(QListWidget* list, const brv::data::Document& document);
    // Lists the documents attached to the message, in the server's order, and returns their items; when they
    // cannot be read, the list stays empty and the line under it says so.
    std::vector<QListWidgetItem*> fillDocumentsList(QListWidget* list, int messageId) const;
    // The attachment list with the line that says when it could not be read.
    QVBoxLayout* newDocumentsColumn(QListWidget* list) const;

    // The text of a message leaving or entering a window, each reported for the audit log.
    enum class TextTransfer
    {
        CopyToClipboard,
        PasteFromClipboard,
        ExportToTextFile,
        ExportToPdfFile,
        Print
    };
    // The client-side request that reports the transfer of `size` characters of the message: its major code and
    // its serialized record, or none when the record does not serialize.
    static std::optional<std::pair<common::Opcode, std::string>> auditRequest(
        TextTransfer transfer, const brv::data::Message& message, uint size);

    // The filter label and the four boxes in a row, for the window's layout.
    QHBoxLayout* newFilterRow() const;
    // The chain reader's menu: Copy, Select All and Find, at the point of the reader.
    void showReaderContextMenu(
        QWidget* parent, const QPoint& point, QAction* copy, QAction* selectAll, QAction* find) const;

    QLabel* m_filterLabel;
    QCheckBox* m_copyCheckBox;
    QCheckBox* m_textCheckBox;
    QCheckBox* m_pdfCheckBox;
    QCheckBox* m_printCheckBox;
    QLabel* m_attachmentsNotReadLabel;
};
