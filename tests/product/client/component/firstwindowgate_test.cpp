/*
 * Checks that FirstWindowGate runs its step once, before the first widget window becomes visible,
 * and then stays open. The log entry records whether the window was already visible when the step
 * ran, which pins the moment the step runs. A null step leaves the gate open from construction.
 */
#include "product/client/component/firstwindowgate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A widget that was never shown may have no window handle; a null handle counts as not shown.
bool WindowIsShown(const QWidget& widget)
{
    return widget.windowHandle() != nullptr && widget.windowHandle()->isVisible();
}

TEST(FirstWindowGate, RunsItsStepOnceBeforeTheFirstWindowIsShown)
{
    QWidget first;
    // The label is a child, so showing the parent also shows it; the log must still hold a single
    // entry.
    new QLabel(QStringLiteral("child"), &first);
    QWidget second;
    std::vector<std::string> log;
    FirstWindowGate gate([&] { log.push_back(WindowIsShown(first) ? "after the show" : "before the show"); });

    // Events other than a widget's show leave the gate shut.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&first, &update);
    QCoreApplication::processEvents();
    // An update request is not a show, so the step has not run.
    EXPECT_FALSE(gate.isOpen());
    EXPECT_TRUE(log.empty());

    first.show();
    EXPECT_TRUE(gate.isOpen());
    EXPECT_TRUE(WindowIsShown(first));
    // Showing a second window and showing the first again must not run the step again.
    second.show();
    first.hide();
    first.show();
    EXPECT_EQ(log, std::vector<std::string> { "before the show" });
}

TEST(FirstWindowGate, WithoutAStepIsOpenAtOnce)
{
    FirstWindowGate gate(nullptr);
    EXPECT_TRUE(gate.isOpen());
    QWidget window;
    window.show();
    EXPECT_TRUE(gate.isOpen());
}

} // namespace
