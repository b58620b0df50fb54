#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace testsupport {

// Points HOME at a fresh empty directory for the lifetime of the object and restores it after, so that a test
// can lay out (or leave out) folders such as ~/Pictures without touching the real home directory.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const;

private:
    QTemporaryDir m_directory;
    std::optional<QByteArray> m_previous;
};

} // namespace testsupport
