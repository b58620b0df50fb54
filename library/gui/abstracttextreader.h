#pragma once

#include <QTextEdit>

class QFocusEvent;
class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QPrinter;

// The rich-text widget under every body the client shows. It adds the outward operations that a key's rights
// govern and the audit log records (export to a text or PDF file, printing, copying); each emits the number of
// UTF-16 code units that really left the widget, and emits nothing when the operation was cancelled or failed.
//
// Text leaves the widget through one gate, whatever the path (the copy slot, the keyboard, a drag, the X11
// selection): while isCopyAllowed() is false no path carries anything out. The explicit copy paths and a drag
// out raise one count each; merely selecting text raises none.
class AbstractTextReader : public QTextEdit
{
    Q_OBJECT

public:
    explicit AbstractTextReader(QWidget* parent);

    bool getCopyAvailable() const { return m_copyAvailable; }

    // The name that the save dialogs propose for a document or message name: the plain file name, without
    // directory parts and without leading dots, so that a stored name cannot steer the dialog elsewhere.
    static QString ProposedFileName(const QString& pathName);

public slots:
    virtual void findText();
    virtual void exportToTextFile(const QString& pathName);
    virtual void exportToPdfFile(const QString& pathName);
    virtual void print(const QString& fileName);
    virtual void printPreview(const QString& fileName);
    virtual void copyToClipboard();
    virtual void updateCopyAvailable(bool yes);

signals:
    void focusIn(QFocusEvent* focusEvent);
    void exportBytesToTextFile(uint bytesOut);
    void exportBytesToPdfFile(uint bytesOut);
    void printBytes(uint bytesOut);
    void copyBytesToClipboard(uint bytesOut);

protected:
    // Whether text may leave the widget; the editors read their window's Copy action.
    virtual bool isCopyAllowed() const { return true; }

    // True while this widget is dragging its own selection (between the drag's start and its drop).
    bool isDraggingOwnText(const QMimeData* source) const;
    // Called by a subclass when its own drag was dropped back into it: an internal move, not text leaving.
    void markDroppedOnSelf() { m_droppedOnSelf = true; }

    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

    // Warns the user that an export or print did not complete.
    void warnOutputFailed(const QString& title, const QString& target);

private:
    // The count of a print: the selection when the printer was told to print only the selection.
    uint printedCount(const QPrinter& printer) const;

    bool m_copyAvailable = false;
    // Drag tracking: a drag starts inside QTextEdit's mouse-move handling and runs to its drop there.
    bool m_inMouseMove = false;
    mutable const QMimeData* m_dragMimeData = nullptr;
    mutable uint m_dragCount = 0;
    bool m_droppedOnSelf = false;
};
