#pragma once

#include "library/core/lib/registry.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "resources/clientresources.h"
#include "tests/support/fakeserver.h"
#include "tests/support/pinnedtimezone.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTranslator>

#include <gtest/gtest.h>

// The search dialogs' tests: a logged-on user whose home folder is HOME_FOLDER_ID, a fake server the dialogs ask,
// the English texts and a machine clock in UTC.
class SearchDialogTest : public testing::Test
{
protected:
    static constexpr int USER_ID = 7;
    static constexpr int HOME_FOLDER_ID = 100;

    SearchDialogTest()
    {
        resources::InitClientResources();
        EXPECT_TRUE(m_translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(m_server.port());
        brv::data::User user;
        user.set_user_id(USER_ID);
        user.set_user_folder_id(HOME_FOLDER_ID);
        RegistrySingleton::instance()->setUser(user);
    }
    ~SearchDialogTest() override
    {
        RegistrySingleton::instance()->clear();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // The texts of one result column, top to bottom.
    static QStringList Column(const QTableWidget& table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QTableWidgetItem* item = table.item(row, column);
            texts << (item != nullptr ? item->text() : QString());
        }
        return texts;
    }

    testsupport::PinnedTimeZone m_zone { "UTC" };
    QTranslator m_translator;
    testsupport::FakeServer m_server;
};
