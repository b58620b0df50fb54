/*
 * Holds two fixed tables that pair each operation code the client uses with the names and protobuf
 * default instances of the records it carries, and answers lookups in them. The server table is
 * keyed by a positive major code alone and kept in ascending order so that FindServerOperation can
 * binary-search it. The client table is keyed by a major and minor pair and is searched linearly.
 * Both tables are function-local statics built on the first call of any accessor and then shared
 * by every caller, so the spans and row pointers handed out stay valid for the rest of the
 * program.
 */
#include "schema/opcodetable.h"

#include "schema/authenticateuserreply3.pb.h"
#include "schema/authenticateuserrequest3.pb.h"
#include "schema/deletedocumentkeyreply3.pb.h"
#include "schema/deletedocumentkeyrequest3.pb.h"
#include "schema/deletedocumentreply3.pb.h"
#include "schema/deletedocumentrequest3.pb.h"
#include "schema/deletedocumentwebpagereply3.pb.h"
#include "schema/deletedocumentwebpagerequest3.pb.h"
#include "schema/deletefolderkeyrequest3.pb.h"
#include "schema/deletefolderreply3.pb.h"
#include "schema/deletefolderrequest3.pb.h"
#include "schema/deletemessagedocumentreply3.pb.h"
#include "schema/deletemessagedocumentrequest3.pb.h"
#include "schema/deletemessagefolderreply3.pb.h"
#include "schema/deletemessagefolderrequest3.pb.h"
#include "schema/deletemessagereply3.pb.h"
#include "schema/deletemessagerequest3.pb.h"
#include "schema/deletemessageuserreply3.pb.h"
#include "schema/deletemessageuserrequest3.pb.h"
#include "schema/deleteusergroupreply3.pb.h"
#include "schema/deleteusergrouprequest3.pb.h"
#include "schema/deleteusergroupuserreply3.pb.h"
#include "schema/deleteusergroupuserrequest3.pb.h"
#include "schema/insertdictionaryrequest3.pb.h"
#include "schema/insertdocumentkeyreply3.pb.h"
#include "schema/insertdocumentkeyrequest3.pb.h"
#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"
#include "schema/insertdocumentwebpagerequest3.pb.h"
#include "schema/insertfolderkeyreply3.pb.h"
#include "schema/insertfolderkeyrequest3.pb.h"
#include "schema/insertfolderreply3.pb.h"
#include "schema/insertfolderrequest3.pb.h"
#include "schema/insertmessagedocumentreply3.pb.h"
#include "schema/insertmessagedocumentrequest3.pb.h"
#include "schema/insertmessagefolderreply3.pb.h"
#include "schema/insertmessagefolderrequest3.pb.h"
#include "schema/insertmessagereply3.pb.h"
#include "schema/insertmessagerequest3.pb.h"
#include "schema/insertmessageuserreply3.pb.h"
#include "schema/insertmessageuserrequest3.pb.h"
#include "schema/insertusergroupreply3.pb.h"
#include "schema/insertusergrouprequest3.pb.h"
#include "schema/insertusergroupuserreply3.pb.h"
#include "schema/insertusergroupuserrequest3.pb.h"
#include "schema/logeventcopydocumenttoclipboardrequest3.pb.h"
#include "schema/logeventcopymessagetoclipboardrequest3.pb.h"
#include "schema/logeventexportdocumenttopdffilerequest3.pb.h"
#include "schema/logeventexportdocumenttotextfilerequest3.pb.h"
#include "schema/logeventexportmessagetopdffilerequest3.pb.h"
#include "schema/logeventexportmessagetotextfilerequest3.pb.h"
#include "schema/logeventpastedocumentfromclipboardrequest3.pb.h"
#include "schema/logeventpastemessagefromclipboardrequest3.pb.h"
#include "schema/logeventprintdocumentrequest3.pb.h"
#include "schema/logeventprintmessagerequest3.pb.h"
#include "schema/openfolderkeyrequest3.pb.h"
#include "schema/openmessagerequest3.pb.h"
#include "schema/resetpasswordreply3.pb.h"
#include "schema/resetpasswordrequest3.pb.h"
#include "schema/resetuseremailaddressreply3.pb.h"
#include "schema/resetuseremailaddressrequest3.pb.h"
#include "schema/resetusernamereply3.pb.h"
#include "schema/resetusernamerequest3.pb.h"
#include "schema/selectdictionaryreply3.pb.h"
#include "schema/selectdictionaryrequest3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectdocumentwebpagereply3.pb.h"
#include "schema/selectdocumentwebpagerequest3.pb.h"
#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"
#include "schema/selectgroupkeyreply3.pb.h"
#include "schema/selectgroupkeyrequest3.pb.h"
#include "schema/selectgroupreply3.pb.h"
#include "schema/selectgrouprequest3.pb.h"
#include "schema/selectmessagedocumentreply3.pb.h"
#include "schema/selectmessagedocumentrequest3.pb.h"
#include "schema/selectmessagefolderreply3.pb.h"
#include "schema/selectmessagefolderrequest3.pb.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectmessagerequest3.pb.h"
#include "schema/selectmessageuserreply3.pb.h"
#include "schema/selectmessageuserrequest3.pb.h"
#include "schema/selectusergroupreply3.pb.h"
#include "schema/selectusergrouprequest3.pb.h"
#include "schema/selectusergroupuserreply3.pb.h"
#include "schema/selectusergroupuserrequest3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "schema/updatedocumentkeyreply3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"
#include "schema/updatedocumentreply3.pb.h"
#include "schema/updatedocumentrequest3.pb.h"
#include "schema/updatedocumentwebpagereply3.pb.h"
#include "schema/updatedocumentwebpagerequest3.pb.h"
#include "schema/updatefolderkeyreply3.pb.h"
#include "schema/updatefolderkeyrequest3.pb.h"
#include "schema/updatefolderreply3.pb.h"
#include "schema/updatefolderrequest3.pb.h"
#include "schema/updatemessagefolderreply3.pb.h"
#include "schema/updatemessagefolderrequest3.pb.h"
#include "schema/updatemessagereply3.pb.h"
#include "schema/updatemessagerequest3.pb.h"
#include "schema/updatemessageuserreply3.pb.h"
#include "schema/updatemessageuserrequest3.pb.h"
#include "schema/updateusergroupreply3.pb.h"
#include "schema/updateusergrouprequest3.pb.h"
#include "schema/updateusergroupuserreply3.pb.h"
#include "schema/updateusergroupuserrequest3.pb.h"
#include "schema/updateuserreply3.pb.h"
#include "schema/updateuserrequest3.pb.h"
#include "schema/verifydisablemultifactorauthenticationreply3.pb.h"
#include "schema/verifydisablemultifactorauthenticationrequest3.pb.h"
#include "schema/verifyenablemultifactorauthenticationreply3.pb.h"
#include "schema/verifyenablemultifactorauthenticationrequest3.pb.h"
#include "schema/verifymultifactorauthenticationauthcodereply3.pb.h"
#include "schema/verifymultifactorauthenticationauthcoderequest3.pb.h"
#include "schema/verifypasswordresetreply3.pb.h"
#include "schema/verifypasswordresetrequest3.pb.h"
#include "schema/verifyuseremailaddressresetreply3.pb.h"
#include "schema/verifyuseremailaddressresetrequest3.pb.h"
#include "schema/verifyusernameresetreply3.pb.h"
#include "schema/verifyusernameresetrequest3.pb.h"

#include <algorithm>
#include <array>

namespace brv::data {

namespace {

// Must equal the number of rows in ServerTable: one row too many fails to compile, while one row
// too few leaves a trailing row with major 0 after the row for 75, which breaks the ascending
// order that FindServerOperation's binary search needs.
constexpr std::size_t SERVER_OPERATION_COUNT = 62;
// Must equal the number of rows in ClientTable; one row too few would leave a trailing row with
// the default members, major 0 and minor 1, a pair that FindClientOperation would then find.
constexpr std::size_t CLIENT_OPERATION_COUNT = 21;

// The default instances exist once the program has loaded, so the tables are built on first use.
const std::array<ServerOperation, SERVER_OPERATION_COUNT>& ServerTable()
{
    // Each row gives, in order, major, request name, reply name, route, ownHandler, audit minor,
    // request prototype and reply prototype. Majors must stay in strictly ascending order, because
    // lower_bound stops at the first row whose major is not below the one asked for, and a second
    // row with the same major could never be reached. A code without records, such as 4, 5 or 55,
    // still has a row with empty names and null prototypes, so its route and audit can be looked
    // up. ownHandler is true only for majors 3 and 65.
    static const std::array<ServerOperation, SERVER_OPERATION_COUNT> table { {
        { 3, "AuthenticateUserRequest", "AuthenticateUserReply", Route::Bus, true, -2,
            &AuthenticateUserRequest::default_instance(), &AuthenticateUserReply::default_instance() },
        { 4, "", "", Route::Bus, false, -45, nullptr, nullptr },
        { 5, "", "", Route::AnsweredNeverSent, false, 0, nullptr, nullptr },
        { 6, "DeleteDocumentKeyRequest", "DeleteDocumentKeyReply", Route::Bus, false, 0,
            &DeleteDocumentKeyRequest::default_instance(), &DeleteDocumentKeyReply::default_instance() },
        { 7, "DeleteDocumentRequest", "DeleteDocumentReply", Route::Bus, false, -8,
            &DeleteDocumentRequest::default_instance(), &DeleteDocumentReply::default_instance() },
        { 8, "DeleteDocumentWebpageRequest", "DeleteDocumentWebpageReply", Route::Bus, false, 0,
            &DeleteDocumentWebpageRequest::default_instance(), &DeleteDocumentWebpageReply::default_instance() },
        { 9, "DeleteFolderKeyRequest", "", Route::Bus, false, 0, &DeleteFolderKeyRequest::default_instance(), nullptr },
        { 10, "DeleteFolderRequest", "DeleteFolderReply", Route::Bus, false, -11,
            &DeleteFolderRequest::default_instance(), &DeleteFolderReply::default_instance() },
        { 13, "DeleteMessageDocumentRequest", "DeleteMessageDocumentReply", Route::Bus, false, -14,
            &DeleteMessageDocumentRequest::default_instance(), &DeleteMessageDocumentReply::default_instance() },
        { 14, "DeleteMessageFolderRequest", "DeleteMessageFolderReply", Route::Bus, false, 0,
            &DeleteMessageFolderRequest::default_instance(), &DeleteMessageFolderReply::default_instance() },
        { 15, "DeleteMessageRequest", "DeleteMessageReply", Route::Bus, false, -15,
            &DeleteMessageRequest::default_instance(), &DeleteMessageReply::default_instance() },
        { 16, "DeleteMessageUserRequest", "DeleteMessageUserReply", Route::Bus, false, -16,
            &DeleteMessageUserRequest::default_instance(), &DeleteMessageUserReply::default_instance() },
        { 17, "DeleteUserGroupRequest", "DeleteUserGroupReply", Route::Bus, false, 0,
            &DeleteUserGroupRequest::default_instance(), &DeleteUserGroupReply::default_instance() },
        { 18, "DeleteUserGroupUserRequest", "DeleteUserGroupUserReply", Route::Bus, false, 0,
            &DeleteUserGroupUserRequest::default_instance(), &DeleteUserGroupUserReply::default_instance() },
        { 20, "InsertDictionaryRequest", "", Route::DirectAnsweredFromBus, false, 0,
            &InsertDictionaryRequest::default_instance(), nullptr },
        { 21, "InsertDocumentKeyRequest", "InsertDocumentKeyReply", Route::Bus, false, -23,
            &InsertDocumentKeyRequest::default_instance(), &InsertDocumentKeyReply::default_instance() },
        { 22, "InsertDocumentRequest", "InsertDocumentReply", Route::Bus, false, -22,
            &InsertDocumentRequest::default_instance(), &InsertDocumentReply::default_instance() },
        { 23, "InsertDocumentWebpageRequest", "", Route::Bus, false, 0,
            &InsertDocumentWebpageRequest::default_instance(), nullptr },
        { 24, "InsertFolderKeyRequest", "InsertFolderKeyReply", Route::Bus, false, -25,
            &InsertFolderKeyRequest::default_instance(), &InsertFolderKeyReply::default_instance() },
        { 25, "InsertFolderRequest", "InsertFolderReply", Route::Bus, false, -24,
            &InsertFolderRequest::default_instance(), &InsertFolderReply::default_instance() },
        { 28, "InsertMessageDocumentRequest", "InsertMessageDocumentReply", Route::Bus, false, -28,
            &InsertMessageDocumentRequest::default_instance(), &InsertMessageDocumentReply::default_instance() },
        { 29, "InsertMessageFolderRequest", "InsertMessageFolderReply", Route::Bus, false, 0,
            &InsertMessageFolderRequest::default_instance(), &InsertMessageFolderReply::default_instance() },
        { 30, "InsertMessageRequest", "InsertMessageReply", Route::Bus, false, -29,
            &InsertMessageRequest::default_instance(), &InsertMessageReply::default_instance() },
        { 31, "InsertMessageUserRequest", "InsertMessageUserReply", Route::Bus, false, -30,
            &InsertMessageUserRequest::default_instance(), &InsertMessageUserReply::default_instance() },
        { 32, "InsertUserGroupRequest", "InsertUserGroupReply", Route::Bus, false, 0,
            &InsertUserGroupRequest::default_instance(), &InsertUserGroupReply::default_instance() },
        { 33, "InsertUserGroupUserRequest", "InsertUserGroupUserReply", Route::Bus, false, 0,
            &InsertUserGroupUserRequest::default_instance(), &InsertUserGroupUserReply::default_instance() },
        { 35, "ResetPasswordRequest", "ResetPasswordReply", Route::Direct, false, 0,
            &ResetPasswordRequest::default_instance(), &ResetPasswordReply::default_instance() },
        { 36, "ResetUserEmailAddressRequest", "ResetUserEmailAddressReply", Route::Direct, false, 0,
            &ResetUserEmailAddressRequest::default_instance(), &ResetUserEmailAddressReply::default_instance() },
        { 37, "ResetUserNameRequest", "ResetUserNameReply", Route::Direct, false, 0,
            &ResetUserNameRequest::default_instance(), &ResetUserNameReply::default_instance() },
        { 39, "SelectDictionaryRequest", "SelectDictionaryReply", Route::DirectAnsweredFromBus, false, 0,
            &SelectDictionaryRequest::default_instance(), &SelectDictionaryReply::default_instance() },
        { 40, "SelectDocumentKeyRequest", "SelectDocumentKeyReply", Route::BusAndDirect, false, 0,
            &SelectDocumentKeyRequest::default_instance(), &SelectDocumentKeyReply::default_instance() },
        { 41, "SelectDocumentRequest", "SelectDocumentReply", Route::BusAndDirect, false, -37,
            &SelectDocumentRequest::default_instance(), &SelectDocumentReply::default_instance() },
        { 42, "SelectDocumentWebpageRequest", "SelectDocumentWebpageReply", Route::Direct, false, 0,
            &SelectDocumentWebpageRequest::default_instance(), &SelectDocumentWebpageReply::default_instance() },
        { 43, "SelectFolderKeyRequest", "SelectFolderKeyReply", Route::BusAndDirect, false, 0,
            &SelectFolderKeyRequest::default_instance(), &SelectFolderKeyReply::default_instance() },
        { 44, "SelectFolderRequest", "SelectFolderReply", Route::BusAndDirect, false, -39,
            &SelectFolderRequest::default_instance(), &SelectFolderReply::default_instance() },
        { 45, "SelectGroupKeyRequest", "SelectGroupKeyReply", Route::BusAndDirect, false, 0,
            &SelectGroupKeyRequest::default_instance(), &SelectGroupKeyReply::default_instance() },
        { 46, "SelectGroupRequest", "SelectGroupReply", Route::AnsweredNeverSent, false, 0,
            &SelectGroupRequest::default_instance(), &SelectGroupReply::default_instance() },
        { 48, "SelectMessageDocumentRequest", "SelectMessageDocumentReply", Route::Direct, false, 0,
            &SelectMessageDocumentRequest::default_instance(), &SelectMessageDocumentReply::default_instance() },
        { 49, "SelectMessageFolderRequest", "SelectMessageFolderReply", Route::Bus, false, 0,
            &SelectMessageFolderRequest::default_instance(), &SelectMessageFolderReply::default_instance() },
        { 50, "SelectMessageRequest", "SelectMessageReply", Route::BusAndDirect, false, -43,
            &SelectMessageRequest::default_instance(), &SelectMessageReply::default_instance() },
        { 51, "SelectMessageUserRequest", "SelectMessageUserReply", Route::BusAndDirect, false, 0,
            &SelectMessageUserRequest::default_instance(), &SelectMessageUserReply::default_instance() },
        { 52, "SelectUserGroupRequest", "SelectUserGroupReply", Route::DirectAnsweredFromBus, false, 0,
            &SelectUserGroupRequest::default_instance(), &SelectUserGroupReply::default_instance() },
        { 53, "SelectUserGroupUserRequest", "SelectUserGroupUserReply", Route::DirectAnsweredFromBus, false, 0,
            &SelectUserGroupUserRequest::default_instance(), &SelectUserGroupUserReply::default_instance() },
        { 54, "SelectUserRequest", "SelectUserReply", Route::BusAndDirect, false, -44,
            &SelectUserRequest::default_instance(), &SelectUserReply::default_instance() },
        { 55, "", "", Route::AnsweredNeverSent, false, 0, nullptr, nullptr },
        { 56, "UpdateDocumentKeyRequest", "UpdateDocumentKeyReply", Route::Bus, false, 0,
            &UpdateDocumentKeyRequest::default_instance(), &UpdateDocumentKeyReply::default_instance() },
        { 57, "UpdateDocumentRequest", "UpdateDocumentReply", Route::Bus, false, -48,
            &UpdateDocumentRequest::default_instance(), &UpdateDocumentReply::default_instance() },
        { 58, "UpdateDocumentWebpageRequest", "UpdateDocumentWebpageReply", Route::Bus, false, 0,
            &UpdateDocumentWebpageRequest::default_instance(), &UpdateDocumentWebpageReply::default_instance() },
        { 59, "UpdateFolderKeyRequest", "UpdateFolderKeyReply", Route::Bus, false, 0,
            &UpdateFolderKeyRequest::default_instance(), &UpdateFolderKeyReply::default_instance() },
        { 60, "UpdateFolderRequest", "UpdateFolderReply", Route::Bus, false, -52,
            &UpdateFolderRequest::default_instance(), &UpdateFolderReply::default_instance() },
        { 64, "UpdateMessageFolderRequest", "UpdateMessageFolderReply", Route::Bus, false, 0,
            &UpdateMessageFolderRequest::default_instance(), &UpdateMessageFolderReply::default_instance() },
        { 65, "UpdateMessageRequest", "UpdateMessageReply", Route::Bus, true, -60,
            &UpdateMessageRequest::default_instance(), &UpdateMessageReply::default_instance() },
        { 66, "UpdateMessageUserRequest", "UpdateMessageUserReply", Route::Bus, false, 0,
            &UpdateMessageUserRequest::default_instance(), &UpdateMessageUserReply::default_instance() },
        { 67, "UpdateUserGroupRequest", "UpdateUserGroupReply", Route::Bus, false, 0,
            &UpdateUserGroupRequest::default_instance(), &UpdateUserGroupReply::default_instance() },
        { 68, "UpdateUserGroupUserRequest", "UpdateUserGroupUserReply", Route::AnsweredNeverSent, false, 0,
            &UpdateUserGroupUserRequest::default_instance(), &UpdateUserGroupUserReply::default_instance() },
        { 69, "UpdateUserRequest", "UpdateUserReply", Route::Direct, false, 0, &UpdateUserRequest::default_instance(),
            &UpdateUserReply::default_instance() },
        { 70, "VerifyDisableMultiFactorAuthenticationRequest", "VerifyDisableMultiFactorAuthenticationReply",
            Route::Direct, false, 0, &VerifyDisableMultiFactorAuthenticationRequest::default_instance(),
            &VerifyDisableMultiFactorAuthenticationReply::default_instance() },
        { 71, "VerifyEnableMultiFactorAuthenticationRequest", "VerifyEnableMultiFactorAuthenticationReply",
            Route::Direct, false, 0, &VerifyEnableMultiFactorAuthenticationRequest::default_instance(),
            &VerifyEnableMultiFactorAuthenticationReply::default_instance() },
        { 72, "VerifyMultiFactorAuthenticationAuthcodeRequest", "VerifyMultiFactorAuthenticationAuthcodeReply",
            Route::Direct, false, 0, &VerifyMultiFactorAuthenticationAuthcodeRequest::default_instance(),
            &VerifyMultiFactorAuthenticationAuthcodeReply::default_instance() },
        { 73, "VerifyPasswordResetRequest", "VerifyPasswordResetReply", Route::Direct, false, 0,
            &VerifyPasswordResetRequest::default_instance(), &VerifyPasswordResetReply::default_instance() },
        { 74, "VerifyUserEmailAddressResetRequest", "VerifyUserEmailAddressResetReply", Route::Direct, false, 0,
            &VerifyUserEmailAddressResetRequest::default_instance(),
            &VerifyUserEmailAddressResetReply::default_instance() },
        { 75, "VerifyUserNameResetRequest", "VerifyUserNameResetReply", Route::Direct, false, 0,
            &VerifyUserNameResetRequest::default_instance(), &VerifyUserNameResetReply::default_instance() },
    } };
    // The table is returned by reference to the single static array and is never rebuilt, so every
    // caller sees the same rows at the same addresses. The language makes concurrent first calls
    // wait until one of them has initialized it.
    return table;
}

// Built in the same way as ServerTable, on its own first call and independently of it.
const std::array<ClientOperation, CLIENT_OPERATION_COUNT>& ClientTable()
{
    // Each row gives major, minor, payload name, audit minor and payload prototype.
    // FindClientOperation scans every row, so the descending major order matters only to callers
    // of ClientOperations, which promises it. A major may repeat when its minors differ: -26 has a
    // row with minor 1 and an empty payload and a row with minor -36 carrying
    // OpenFolderKeyRequest. Rows -41 and -43 share one payload record. If a whole pair were listed
    // twice, lookups would only ever return the first of the two rows.
    static const std::array<ClientOperation, CLIENT_OPERATION_COUNT> table { {
        { -12, 1, "LogEventCopyDocumentToClipboardRequest", -6,
            &LogEventCopyDocumentToClipboardRequest::default_instance() },
        { -13, 1, "LogEventCopyMessageToClipboardRequest", -7,
            &LogEventCopyMessageToClipboardRequest::default_instance() },
        { -14, 1, "LogEventExportDocumentToPdfFileRequest", -18,
            &LogEventExportDocumentToPdfFileRequest::default_instance() },
        { -15, 1, "LogEventExportDocumentToTextFileRequest", -19,
            &LogEventExportDocumentToTextFileRequest::default_instance() },
        { -16, 1, "LogEventExportMessageToPdfFileRequest", -20,
            &LogEventExportMessageToPdfFileRequest::default_instance() },
        { -17, 1, "LogEventExportMessageToTextFileRequest", -21,
            &LogEventExportMessageToTextFileRequest::default_instance() },
        { -18, 1, "LogEventPasteDocumentFromClipboardRequest", -33,
            &LogEventPasteDocumentFromClipboardRequest::default_instance() },
        { -19, 1, "LogEventPasteMessageFromClipboardRequest", -34,
            &LogEventPasteMessageFromClipboardRequest::default_instance() },
        { -20, 1, "LogEventPrintDocumentRequest", -35, &LogEventPrintDocumentRequest::default_instance() },
        { -21, 1, "LogEventPrintMessageRequest", -36, &LogEventPrintMessageRequest::default_instance() },
        { -26, 1, "", 0, nullptr },
        { -26, -36, "OpenFolderKeyRequest", 0, &OpenFolderKeyRequest::default_instance() },
        { -27, 1, "", 0, nullptr },
        { -28, 1, "", 0, nullptr },
        { -29, 1, "", 0, nullptr },
        { -31, 1, "", 0, nullptr },
        { -41, 1, "OpenMessageRequest", 0, &OpenMessageRequest::default_instance() },
        { -43, 1, "OpenMessageRequest", 0, &OpenMessageRequest::default_instance() },
        { -53, 1, "", 0, nullptr },
        { -54, 1, "", 0, nullptr },
        { -57, 1, "", 0, nullptr },
    } };
    // Like ServerTable, the array is handed out by reference, so a row's address stays fixed for
    // the life of the program.
    return table;
}

} // namespace

// Converts the static array to a span without copying it. The span covers all
// SERVER_OPERATION_COUNT rows in ascending major order and stays valid because the array lives
// until the program ends.
std::span<const ServerOperation> ServerOperations()
{
    // Calling ServerTable here also builds the table on first use, so operations may be listed
    // before any lookup has run.
    return ServerTable();
}

// Binary search over the ascending table. For example, major 41 finds the SelectDocumentRequest
// row. Major 11 falls in the gap between 10 and 13, lands on the row for 13, fails the equality
// test and gives nullptr. Any major above 75 runs to the end and also gives nullptr. Codes listed
// with empty names, such as 4, 5 and 55, are still found.
const ServerOperation* FindServerOperation(common::Opcode major)
{
    // Taking the reference builds the table on the very first lookup, so no separate setup call is
    // needed before searching.
    const auto& table = ServerTable();
    // lower_bound compares a row against the plain major, so the comparator takes the row first
    // and the value second. It relies on the rows being sorted by major, which ServerTable's order
    // provides.
    const auto found = std::lower_bound(table.begin(), table.end(), major,
        [](const ServerOperation& operation, common::Opcode value) { return operation.major < value; });
    // Both tests are needed: the end check covers majors above the last row, and the equality
    // check rejects majors that fall into a gap between rows.
    return found != table.end() && found->major == major ? &*found : nullptr;
}

// A span over every client row in table order, majors descending, including the rows with no
// payload record.
std::span<const ClientOperation> ClientOperations()
{
    return ClientTable();
}

// Linear search on both codes. (-26, -36) finds the OpenFolderKeyRequest row, (-26, 1) finds the
// row with the empty payload, and (-26, 5) or any unlisted major gives nullptr. The result does
// not depend on the order of the rows.
const ClientOperation* FindClientOperation(common::Opcode major, common::Opcode minor)
{
    // The first call builds the client table, just as a call to ClientOperations would.
    const auto& table = ClientTable();
    // The lambda captures both codes by value and needs each to equal the row's own; a row with
    // the right major but another minor, such as (-26, 1) when -36 is asked for, is passed over.
    const auto found = std::find_if(table.begin(), table.end(), [major, minor](const ClientOperation& operation) {
        return operation.major == major && operation.minor == minor;
    });
    // Points into the static array, so the pointer stays valid for the program's life; it is
    // nullptr when no row matches both codes.
    return found != table.end() ? &*found : nullptr;
}

} // namespace brv::data
