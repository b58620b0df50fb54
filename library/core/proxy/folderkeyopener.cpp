/*
 * Opens a folder key in two stages. A FolderKeyValidator, built from the key and the time zone
 * database from TimeZoneDatabase::instance(), judges the conditions, and then the password is
 * checked; either refusal returns false before anything is sent. The request is serialized to a
 * byte string and emitted through the window's deliverRequest signal, with the opcode pair chosen
 * by the window kind.
 */
#include "library/core/proxy/folderkeyopener.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/timezonedatabase.h"
#include "library/core/proxy/folderkeyvalidator.h"
#include "library/core/proxy/keyopener.h"
#include "library/gui/abstractviewwindow.h"
#include "schema/openfolderkeyrequest3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"

namespace {
// A document browser asks the server for the keys of the folder's contents.
constexpr common::Opcode SELECT_FOLDER_KEY = 43;
constexpr common::Opcode SELECT_FOLDER_KEY_TO_OPEN = -6;
// A folder keys window asks the document browser manager for a browser on the key; no server answers it.
constexpr common::Opcode DOCUMENT_BROWSER = -26;
constexpr common::Opcode DOCUMENT_BROWSER_OPEN_FOLDER_KEY = -36;
} // namespace

FolderKeyOpener::FolderKeyOpener(const brv::data::FolderKey& key)
    : m_reader(key)
{ }

FolderKeyOpener::~FolderKeyOpener() = default;

bool FolderKeyOpener::open(AbstractViewWindow* window, Window kind) const
{
    const brv::data::FolderKey& key = m_reader;
    const FolderKeyValidator validator(key, TimeZoneDatabase::instance().getTimeZoneDatabase());
    // Conditions come before the password, so a key whose conditions fail never reaches the
    // password check.
    if (!keyopener::ValidateKeyConditions(validator.conditions(), window)
        || !keyopener::ValidateKeyPassword(m_reader.password(), window)) {
        return false;
    }

    std::string bytes;
    // Any kind other than DocumentBrowser takes the folder keys path below.
    if (kind == DocumentBrowser) {
        brv::data::SelectFolderKeyRequest select;
        // The request names the logged-on user and the key's folder as parent; an absent folder id
        // goes out as the null id.
        select.set_folder_key_user_id(registry::LoggedOnUserId());
        select.set_folder_parent_id(m_reader.folderId());
        // A failed serialization returns false with nothing emitted.
        if (!select.SerializeToString(&bytes)) {
            return false;
        }
        emit window->deliverRequest(SELECT_FOLDER_KEY, SELECT_FOLDER_KEY_TO_OPEN, bytes);
        return true;
    }
    brv::data::OpenFolderKeyRequest request;
    // The whole key, conditions included, is copied as the one entry of the request.
    request.add_folder_key()->CopyFrom(key);
    if (!request.SerializeToString(&bytes)) {
        return false;
    }
    emit window->deliverRequest(DOCUMENT_BROWSER, DOCUMENT_BROWSER_OPEN_FOLDER_KEY, bytes);
    return true;
}
