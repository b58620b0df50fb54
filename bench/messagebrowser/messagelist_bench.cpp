// Listing the 10,000 messages of one reply in the message browser's list (rows sorted newest first, unread ones
// in bold, the edited and loaded records kept), beside a plain QTreeWidget, sorted the same way, that is given the
// same five texts, icon, fonts and record per row. The list asks for the To cells only of the rows in view, after
// the listing, so the listing itself makes no exchange.

#include "library/core/lib/registry.h"
#include "product/client/view/message/messagebrowsermainpanetreewidget.h"
#include "resources/clientresources.h"
#include "schema/selectmessagereply3.pb.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>

#include <string>

namespace {

constexpr int MESSAGES = 10000;

brv::data::SelectMessageReply Reply()
{
    brv::data::SelectMessageReply reply;
    for (int index = 0; index < MESSAGES; ++index) {
        brv::data::Message& message = *reply.add_message();
        message.set_message_id(index + 1);
        message.set_message_user_id(2);
        message.set_message_folder_id(201);
        message.set_message_subject("Subject of message " + std::to_string(index));
        // Dates are not zero-padded, e.g. index 13 gives "2026-2-14 13:13:00"; the creation and
        // modification dates are equal.
        const std::string date = "2026-" + std::to_string(1 + index % 12) + "-" + std::to_string(1 + index % 28) + " "
            + std::to_string(index % 24) + ":" + std::to_string(index % 60) + ":00";
        message.set_message_creation_date(date);
        message.set_message_modification_date(date);
        message.mutable_message_sender()->set_user_first_name("Bob");
        message.mutable_message_sender()->set_user_last_name("Marley");
        message.mutable_message_security_descriptor()->set_permissions(0x381);
        message.set_message_user_is_recipient(true);
        // Alternates 0 and 1; in the plain tree each odd-indexed row, whose value is nonzero, is
        // made bold.
        message.set_message_user_properties(index % 2);
    }
    return reply;
}

void BM_MessageListListsAFolder(benchmark::State& state)
{
    const brv::data::SelectMessageReply reply = Reply();
    // One list serves every round; resetPane(201), outside the timing, empties it for folder 201,
    // the folder every message of the reply carries, so each round times only the listing.
    MessageBrowserMainPaneTreeWidget list(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        list.resetPane(201);
        state.ResumeTiming();
        list.addMessageItems(reply.message());
        benchmark::DoNotOptimize(list.topLevelItemCount());
    }
}
BENCHMARK(BM_MessageListListsAFolder)->Unit(benchmark::kMillisecond);

void BM_PlainTreeWidgetListsAFolder(benchmark::State& state)
{
    const brv::data::SelectMessageReply reply = Reply();
    // Loaded once, outside the timing, and shared by every row.
    const QIcon icon(":icons/32x32/mail_out.png");
    QTreeWidget tree;
    tree.setColumnCount(5);
    tree.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree.setSortingEnabled(true);
    // Sorted on column 4, the modification-date text, newest first, with sorting on before any
    // item goes in, so the rows are kept in that order as they are added.
    tree.sortByColumn(4, Qt::DescendingOrder);
    for (auto _ : state) {
        state.PauseTiming();
        tree.clear();
        state.ResumeTiming();
        for (const brv::data::Message& message : reply.message()) {
            // Made without a parent and handed to the tree by addTopLevelItem; the next untimed
            // clear deletes it.
            auto* item = new QTreeWidgetItem(0);
            item->setText(1, QStringLiteral("Marley, Bob"));
            item->setText(2, QString::fromStdString(message.message_subject()));
            item->setText(3, QString::fromStdString(message.message_creation_date()));
            item->setText(4, QString::fromStdString(message.message_modification_date()));
            item->setIcon(0, icon);
            // The message is stored twice, under two roles, to match the edited and loaded records
            // that the list keeps per row.
            item->setData(0, Qt::UserRole, QVariant::fromValue(message));
            item->setData(0, Qt::UserRole + 1, QVariant::fromValue(message));
            // Only columns 2 and 4 turn bold, starting from the font that column 2 already has.
            if (message.message_user_properties() != 0) {
                QFont font = item->font(2);
                font.setBold(true);
                item->setFont(2, font);
                item->setFont(4, font);
            }
            tree.addTopLevelItem(item);
        }
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}
BENCHMARK(BM_PlainTreeWidgetListsAFolder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    resources::InitClientResources();
    // Puts a user in the registry before any benchmark runs, so every list is built with it there.
    brv::data::User user;
    user.set_user_id(1);
    user.set_user_message_folder_id(101);
    RegistrySingleton::instance()->setUser(user);
    // main is written out, instead of BENCHMARK_MAIN, so the offscreen QApplication, the resources
    // and the registry user exist before the first benchmark; an unrecognised argument ends the
    // run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
