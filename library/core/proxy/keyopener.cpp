#include "library/core/proxy/keyopener.h"

#include "library/core/proxy/keyvalidator.h"
#include "library/gui/dialog/passcodedialog.h"
#include "library/security/cryptographer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>

#include <array>
#include <exception>
#include <utility>

namespace keyopener {

namespace {

// The unmet conditions in the order in which they are named; only the first one is.
const std::array<std::pair<std::uint64_t, const char*>, 6> CONDITION_TEXTS = { {
    { NotActive, QT_TRANSLATE_NOOP("Linguist", "ConditionKeyNotActive") },
    { NotActiveMonth, QT_TRANSLATE_NOOP("Linguist", "ConditionKeyNotActiveMonth") },
    { NotActiveDay, QT_TRANSLATE_NOOP("Linguist", "ConditionKeyNotActiveDay") },
    { NotActiveNow, QT_TRANSLATE_NOOP("Linguist", "ConditionKeyNotActiveNow") },
    { HasExpiredDate, QT_TRANSLATE_NOOP("Linguist", "ConditionKeyHasExpiredDate") },
    { ViewPermissionDenied, QT_TRANSLATE_NOOP("Linguist", "ConditionKeyViewPermissionDenied") },
} };

QString Linguist(const char* key)
{
    return QCoreApplication::translate("Linguist", key);
}

void WarnIncorrectPassword(QWidget* window)
{
    QMessageBox::warning(window, Linguist("PasscodeDialog"), Linguist("IncorrectPassword"), QMessageBox::Ok);
}

} // namespace

bool ValidateKeyConditions(std::uint64_t conditions, QWidget* window)
{
    if (conditions == 0) {
        return true;
    }
    for (const auto& [condition, text] : CONDITION_TEXTS) {
        if (conditions & condition) {
            QMessageBox::warning(window, Linguist("AccessDenied"), Linguist(text), QMessageBox::Ok);
            return false;
        }
    }
    // A bit that no condition names still keeps the key closed.
    QMessageBox::warning(window, Linguist("AccessDenied"), Linguist("AccessDenied"), QMessageBox::Ok);
    return false;
}

bool ValidateKeyPassword(const std::string& storedPassword, QWidget* window)
{
    if (storedPassword.empty()) {
        return true;
    }
    PasscodeDialog dialog(window);
    if (dialog.exec() != QDialog::Accepted) {
        WarnIncorrectPassword(window);
        return false;
    }
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    bool matches = false;
    try {
        matches = cryptographer->decodePassword(
            cryptographer->hashPassword(dialog.getPasscode().toUtf8().toStdString()), storedPassword);
    } catch (const std::exception&) {
        // A stored passcode that is not in its stored form, or a hash that cannot be made, never opens the key
        // and must not end the program.
        qWarning("keyopener::ValidateKeyPassword(): the passcode of a key cannot be checked");
    }
    if (!matches) {
        WarnIncorrectPassword(window);
    }
    return matches;
}

} // namespace keyopener
