/*
 * Resets a folder record to the defaults of a new folder and hands its descriptor to
 * SecurityDescriptorWriter, widening it afterwards for a granted folder.
 */
#include "library/core/proxy/folderwriter.h"

#include "library/core/proxy/folderkeyproxy.h"
#include "library/core/proxy/keyreader.h"
#include "library/core/proxy/securitydescriptorwriter.h"
#include "library/database/lib/dbid.h"
#include "schema/folder3.pb.h"

namespace {
// Every permission bit that a folder key counts.
constexpr unsigned ALL_FOLDER_PERMISSIONS = (1U << FolderKeyProxy::PERMISSION_COUNT) - 1;
} // namespace

FolderWriter::FolderWriter(brv::data::Folder& folder, Initialization initialization)
    : m_folder(&folder)
{
    if (initialization == InitializeNone) {
        return;
    }
    // The clock is read first, so a failure changes nothing.
    const std::string now = GetCurrentTimestamp();
    const int nullId = DbId::m_NullId;
    // Creates the descriptor when absent, so the writer below always gets a target.
    auto* descriptor = m_folder->mutable_folder_security_descriptor();
    m_folder->set_folder_id(nullId);
    m_folder->set_folder_user_id(nullId);
    m_folder->set_folder_parent_id(nullId);
    m_folder->set_folder_name(std::string());
    m_folder->set_folder_description(std::string());
    m_folder->set_folder_properties(0);
    m_folder->set_folder_creation_date(now);
    // Built only for its constructor; the cast carries the folder's initialization value unchanged
    // into the descriptor's enumeration.
    const SecurityDescriptorWriter writer(
        *descriptor, static_cast<SecurityDescriptorProxy::Initialization>(initialization));
    if (initialization == InitializeGranted) {
        descriptor->set_active(SecurityDescriptorProxy::ACTIVE_ALWAYS);
        // Runs after the writer, so it overrides the writer's defaults; a permission count of 4,
        // for example, gives the word 15.
        descriptor->set_permissions(ALL_FOLDER_PERMISSIONS);
    }
}

FolderWriter::~FolderWriter() = default;
