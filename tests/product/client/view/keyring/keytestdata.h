#pragma once

#include "resources/clientresources.h"
#include "schema/documentkey3.pb.h"
#include "schema/folderkey3.pb.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Keys and windows as the keyring tests build and read them: a user by id and name, a descriptor switched on in every
// month and on every weekday with view rights, and no other condition.
namespace keytestdata {

// The master switch, all months and all weekdays: bits 0 to 19.
constexpr unsigned ALWAYS_ACTIVE = 0xFFFFF;
constexpr unsigned VIEW = 0x1;

inline brv::data::User User(int id, const std::string& first, const std::string& last)
{
    brv::data::User user;
    user.set_user_id(id);
    if (!first.empty()) {
        user.set_user_first_name(first);
    }
    if (!last.empty()) {
        user.set_user_last_name(last);
    }
    return user;
}

inline brv::data::SecurityDescriptor Descriptor()
{
    brv::data::SecurityDescriptor descriptor;
    descriptor.set_active(ALWAYS_ACTIVE);
    descriptor.set_permissions(VIEW);
    descriptor.set_active_from("00:00:00");
    descriptor.set_active_to("00:00:00");
    descriptor.set_expiration_date("9999-12-31 00:00:00");
    return descriptor;
}

inline brv::data::DocumentKey DocumentKey(int documentId, const brv::data::User& user)
{
    brv::data::DocumentKey key;
    key.mutable_document_key_document()->set_document_id(documentId);
    key.mutable_document_key_document()->set_document_name("Welcome");
    *key.mutable_document_key_user() = user;
    *key.mutable_document_key_owner() = User(1, "Alice", "Liddell");
    key.set_document_key_document_revision("9999-12-31 00:00:00");
    *key.mutable_document_key_security_descriptor() = Descriptor();
    return key;
}

inline brv::data::FolderKey FolderKey(int folderId, const brv::data::User& user)
{
    brv::data::FolderKey key;
    key.mutable_folder_key_folder()->set_folder_id(folderId);
    key.mutable_folder_key_folder()->set_folder_name("Alice");
    *key.mutable_folder_key_user() = user;
    *key.mutable_folder_key_owner() = User(1, "Alice", "Liddell");
    *key.mutable_folder_key_security_descriptor() = Descriptor();
    return key;
}

// Both sides go through the same icon conversion.
inline QImage Picture(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QImage Picture(const char* path)
{
    return Picture(QIcon(QString::fromLatin1(path)));
}

// The texts of a menu's or tool bar's entries, "|" for a separator.
inline QStringList Entries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return texts;
}

// The header labels of a tree.
inline QStringList Header(const QTreeWidget& tree)
{
    QStringList labels;
    for (int column = 0; column < tree.columnCount(); ++column) {
        labels << tree.headerItem()->text(column);
    }
    return labels;
}

// The window's action with this text, wherever it is.
inline QAction* Action(QMainWindow& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}

inline QMenu* Menu(QMainWindow& window, const QString& title)
{
    for (QAction* entry : window.menuBar()->actions()) {
        if (entry->menu() != nullptr && entry->text() == title) {
            return entry->menu();
        }
    }
    ADD_FAILURE() << "no menu " << title.toStdString();
    return nullptr;
}

// The open top-level windows of one class.
template <typename Window> std::vector<Window*> Windows()
{
    std::vector<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) {
            windows.push_back(window);
        }
    }
    return windows;
}

// The client's resources and its English texts, for the lifetime of a test.
class English
{
public:
    English()
    {
        resources::InitClientResources();
        EXPECT_TRUE(m_translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~English() { QCoreApplication::removeTranslator(&m_translator); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;

private:
    QTranslator m_translator;
};

} // namespace keytestdata
