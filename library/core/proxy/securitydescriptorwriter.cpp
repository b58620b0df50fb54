/*
 * Puts a bare descriptor into a known state from the constructor alone: each field gets a neutral
 * value, and the expiration date is written as the database text of one range end of DbTimestamp.
 */
#include "library/core/proxy/securitydescriptorwriter.h"

#include "library/database/lib/dbtimestamp.h"
#include "schema/securitydescriptor3.pb.h"

namespace {
// A time of day that, used for both ends of the active hours, restricts nothing.
const char* const UNRESTRICTED_TIME = "00:00:00";
} // namespace

SecurityDescriptorWriter::SecurityDescriptorWriter(
    brv::data::SecurityDescriptor& descriptor, Initialization initialization)
    : m_descriptor(&descriptor)
{
    if (initialization == InitializeNone) {
        return;
    }
    m_descriptor->set_active(0);
    m_descriptor->set_active_region(std::string());
    m_descriptor->set_active_from(UNRESTRICTED_TIME);
    m_descriptor->set_active_to(UNRESTRICTED_TIME);
    m_descriptor->set_audits(0);
    m_descriptor->set_password(std::string());
    m_descriptor->set_permissions(0);
    m_descriptor->set_session_duration(0);
    m_descriptor->set_expiration_action(0);
    if (initialization == InitializeGranted) {
        // The maximum reads back valid and writes "9999-12-31 00:00:00", since %F adds no fraction
        // to whole seconds.
        m_descriptor->set_expiration_date(DbTimestamp(DbTimestamp::m_MaxTimestamp).toDbString());
    } else if (initialization == InitializeDenied) {
        // The minimum writes "1400-01-01 00:00:00", the earliest valid instant.
        m_descriptor->set_expiration_date(DbTimestamp(DbTimestamp::m_MinTimestamp).toDbString());
    }
}

SecurityDescriptorWriter::~SecurityDescriptorWriter() = default;
