#pragma once

#include "library/gui/abstractviewwindow.h"
#include "product/client/view/keyring/keyviewtoggles.h"

#include <QVariant>

class AbstractKeyPaneTreeWidget;
class ListNotice;
class QAction;

// The base of the windows of the logged-on user's own keys, "My Document Keyring" and "My Folder Keyring": a
// read-only list of the keys, read straight from the server (so no other window sees the read), with Open,
// Refresh and the three View toggles. Opening a key runs the key's opener, which checks its conditions and
// passcode and sends the request that opens the document or folder down the bus; the window acts on no reply.
class AbstractKeysView : public AbstractViewWindow
{
    Q_OBJECT

public:
    ~AbstractKeysView() override;

signals:
    void viewPermissionsToggled(bool view);
    void viewDaysToggled(bool view);
    void viewMonthsToggled(bool view);

public slots:
    // Unchecks the View toggles, empties the list and loads the keys again. A failed read leaves the list empty
    // and says over it that the keys could not be listed.
    void refresh();

protected:
    // `context` is the derived window's class name, under which its own texts are looked up: "<context>Title",
    // `openKey` and "<openKey>StatusTip" / "<openKey>ToolTip", the status and tool tips of Refresh and the
    // View toggles, and "KeysNotListed". The derived window then calls initializeKeysView with its list.
    AbstractKeysView(const char* context, const char* openKey, const char* icon, QWidget* parent);

    void initializeKeysView(AbstractKeyPaneTreeWidget* keyList);

    // Reads the keys from the server and hands each to the list; false when the exchange failed or its reply did
    // not parse, and nothing was listed.
    virtual bool loadKeys() = 0;
    // The key of the selected key row; an invalid variant when no row is selected.
    QVariant selectedKey() const;

    QAction* m_openAction;
    QAction* m_refreshAction;
    const KeyViewToggles m_viewToggles;
    QAction* m_aboutAction;

private:
    QString text(const char* key) const;

    const char* const m_context;
    AbstractKeyPaneTreeWidget* m_keyList = nullptr;
    ListNotice* m_notice = nullptr;
};
