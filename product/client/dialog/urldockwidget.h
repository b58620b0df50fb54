#pragma once

#include "library/core/lib/url.h"

#include <QDockWidget>
#include <QPersistentModelIndex>

class QLabel;
class QListWidgetItem;
class QToolButton;
class UrlListWidget;

// The dock that shows a document's web links with buttons to open, add, describe and remove them, and takes
// https addresses dropped on it. It only emits signals; whoever owns the document talks to the server.
class UrlDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    enum Buttons
    {
        AllButtons = 0,
        LoadButton = 1,
        AddButton = 2,
        EditButton = 3,
        RemoveButton = 4,
        CloseButton = 5,
    };

    // Longest description the description dialog takes.
    static constexpr int MAXIMUM_DESCRIPTION_LENGTH = 255;

    explicit UrlDockWidget(QWidget* parent);
    ~UrlDockWidget() override;

    UrlListWidget* getUrlListWidget() const { return m_urlListWidget; }
    QLabel* getDescriptionLabel() const { return m_descriptionLabel; }
    QToolButton* getButton(Buttons button) const;

    // The load button stays usable; changing the links does not.
    void setReadOnly(bool readOnly);
    void setButtonEnabled(Buttons button, bool enabled);
    void setButtonVisible(Buttons button, bool visible);
    // Shows a text (a description, or a note about the list) under the list, as plain text, wrapped to the pane's
    // width and whole in its tool tip; " " shows nothing.
    void setDescriptionText(const QString& text);

signals:
    void loadUrl(Url url);
    // Shows a link in the list.
    void addUrl(Url url);
    void editUrl(Url url);
    // A link the user added or dropped, before it is listed.
    void newUrl(Url url);
    // The receiver decides and deletes the item.
    void removeUrl(QListWidgetItem* item);

public slots:
    void loadUrl();
    void addUrl();
    void editUrl();
    void removeUrl();
    void urlClicked(QListWidgetItem* item);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<QToolButton*> buttons(Buttons button, const char* warning) const;
    // Shows a link's description, as plain text, and remembers whose it is.
    void describe(QListWidgetItem* item, const QString& description);
    // Empties the description once the link it belongs to has left the list.
    void forgetRemovedDescription();

    UrlListWidget* m_urlListWidget;
    QLabel* m_descriptionLabel;
    QToolButton* m_loadToolButton;
    QToolButton* m_addToolButton;
    QToolButton* m_editToolButton;
    QToolButton* m_removeToolButton;
    QToolButton* m_closeToolButton;
    // The link whose description the label shows, if the label shows one.
    QPersistentModelIndex m_describedRow;
    bool m_describing = false;
};
