// The client's entry point: prepares the process, loads the time-zone table and the spell checker's files before
// any window opens (the dictionary on a worker thread, waited for just before the first window shows), builds the
// application component (which opens the console) and runs the event loop. SIGINT and SIGTERM end the process
// through that loop (SignalEnding), and every server exchange waits in it with the windows painted (ExchangeWaiter).

#include "library/core/lib/timezonedatabase.h"
#include "library/core/lib/utils.h"
#include "library/gui/exchangewaiter.h"
#include "library/gui/sharedicon.h"
#include "library/gui/spellchecker.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/abstractapplication.h"
#include "product/client/component/firstwindowgate.h"
#include "product/client/component/signalending.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "resources/clientresources.h"
#include "schema/document3.pb.h"
#include "schema/documentkey3.pb.h"
#include "schema/folder3.pb.h"
#include "schema/folderkey3.pb.h"
#include "schema/groupkey3.pb.h"
#include "schema/message3.pb.h"
#include "schema/messagefolder3.pb.h"
#include "schema/securitydescriptor3.pb.h"
#include "schema/user3.pb.h"

#include <ace/Log_Msg.h>

#include <QDir>
#include <QMetaType>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QTranslator>

#include <csignal>
#include <exception>
#include <memory>

namespace {

const QString ApplicationName = QStringLiteral("BrolvaneClient");
const QString ApplicationVersion = QStringLiteral("1.0.0");
const QString OrganizationName = QStringLiteral("Brolvane");
const QString OrganizationDomain = QStringLiteral("brolvane.example.org");
const QString TranslationsResourceFileName = QStringLiteral(":build/client_en.qm");
const QString TimeZoneResourceFileName = QStringLiteral(":resources/resource.tmz");
const QString DictionaryResourceFileName = QStringLiteral(":resources/resource.dic");
const QString AffixResourceFileName = QStringLiteral(":resources/resource.aff");

// The time-zone table is read from a temporary copy that is gone again before the first window opens.
bool LoadTimeZoneTable()
{
    auto file = std::make_unique<QTemporaryFile>();
    const QString path = utils::CopyResourceToTempororyFile(TimeZoneResourceFileName, *file);
    if (path.isEmpty()) {
        return false;
    }
    try {
        TimeZoneDatabase::instance().loadFromFile(path.toStdString());
    } catch (const std::exception& error) {
        qCritical("Cannot load the time-zone table: %s", error.what());
        return false;
    }
    return true;
}

template <class Record> void RegisterRecord(const char* name)
{
    qRegisterMetaType<Record>(name);
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (!SignalEnding::installHandler(SIGINT)) {
        qCritical("Cannot register signal handler for SIGINT!");
        return 1;
    }
    if (!SignalEnding::installHandler(SIGTERM)) {
        qCritical("Cannot register signal handler for SIGTERM!");
        return 1;
    }

    // Every window needs the time-zone table and the spell checker: without them the client does not start. The
    // dictionary is copied and starts loading on a worker thread first, so that it loads while the application
    // object connects to the display, the time-zone table loads and the console is built; the console waits for
    // it just before it shows.
    resources::InitClientResources();
    int result = 1;
    {
        // Both files exist, and the signal ending knows them, before anything is written into them.
        const QString copyTemplate = QDir::tempPath() + QLatin1Char('/') + ApplicationName + QStringLiteral(".XXXXXX");
        QTemporaryFile dictionaryFile(copyTemplate);
        QTemporaryFile affixFile(copyTemplate);
        bool known = false;
        {
            const SignalEnding::Held held;
            known = dictionaryFile.open() && affixFile.open() && SignalEnding::removeAtEnd(dictionaryFile.fileName())
                && SignalEnding::removeAtEnd(affixFile.fileName());
        }
        if (!known) {
            qCritical("Cannot create the spell checker's temporary files!");
            return 1;
        }
        const QString dictionaryPath = utils::CopyResourceToTempororyFile(DictionaryResourceFileName, dictionaryFile);
        const QString affixPath = utils::CopyResourceToTempororyFile(AffixResourceFileName, affixFile);
        if (dictionaryPath.isEmpty() || affixPath.isEmpty()) {
            qCritical("Cannot copy the spell checker's dictionary and affix files!");
            return 1;
        }
        SpellChecker& spellChecker = SpellChecker::instance();
        spellChecker.setDictionaryFile(dictionaryPath.toStdString());
        spellChecker.setAffixFile(affixPath.toStdString());
        spellChecker.resetInBackground();

        auto* application = new AbstractApplication(argc, argv);
        // From here a signal ends the process through the event loop, and every exchange waits with the windows
        // painted and a way out.
        new SignalEnding(application);
        // It keeps its dialog, which goes before the application object.
        auto exchangeWaiter = std::make_unique<ExchangeWaiter>();
        MessageDispatcher::setWaiter(exchangeWaiter.get());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        ACE_LOG_MSG->open(qUtf8Printable(ApplicationName), ACE_Log_Msg::SYSLOG);
        QApplication::setWindowIcon(sharedicon::Icon(":icons/32x32/shield_key.png"));
        QApplication::setApplicationName(ApplicationName);
        QApplication::setApplicationVersion(ApplicationVersion);
        QApplication::setOrganizationName(OrganizationName);
        QApplication::setOrganizationDomain(OrganizationDomain);

        QTranslator translator;
        if (translator.load(TranslationsResourceFileName)) {
            QApplication::installTranslator(&translator);
        }
        FirstWindowGate spellCheckerReady([&spellChecker] { spellChecker.waitUntilReady(); });

        if (!LoadTimeZoneTable()) {
            qCritical("Cannot load the time-zone table from %s!", qUtf8Printable(TimeZoneResourceFileName));
            // The worker still reads the copies that are about to go.
            spellChecker.waitUntilReady();
            MessageDispatcher::setWaiter(nullptr);
            exchangeWaiter.reset();
            delete application;
            return 1;
        }

        RegisterRecord<brv::data::User>("brv::data::User");
        RegisterRecord<brv::data::Folder>("brv::data::Folder");
        RegisterRecord<brv::data::Document>("brv::data::Document");
        RegisterRecord<brv::data::GroupKey>("brv::data::GroupKey");
        RegisterRecord<brv::data::FolderKey>("brv::data::FolderKey");
        RegisterRecord<brv::data::DocumentKey>("brv::data::DocumentKey");
        RegisterRecord<brv::data::SecurityDescriptor>("brv::data::SecurityDescriptor");
        RegisterRecord<brv::data::Message>("brv::data::Message");
        RegisterRecord<brv::data::MessageFolder>("brv::data::MessageFolder");

        try {
            new ApplicationComponent(application);
            result = QApplication::exec();
        } catch (...) {
            qCritical("Brolvane Client uncaught exception!");
            result = 1;
        }
        MessageDispatcher::setWaiter(nullptr);
        exchangeWaiter.reset();
        delete application;
        // Without a window ever shown the worker may still read the copies, which go at the end of this block.
        spellChecker.waitUntilReady();
        SignalEnding::forgetTemporaryFiles();
    }
    return result;
}
