#pragma once

#include <QObject>

#include <functional>

class QEvent;

// Runs a step once, just before the process shows its first widget: the start-up can go on with other work while
// something that every window needs is still being prepared, and no window appears before it is ready. The gate
// watches the application's events from its construction until the step has run.
class FirstWindowGate : public QObject
{
    Q_OBJECT

public:
    explicit FirstWindowGate(std::function<void()> step, QObject* parent = nullptr);
    ~FirstWindowGate() override;

    // True once the step has run.
    bool isOpen() const { return !m_step; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_step;
};
