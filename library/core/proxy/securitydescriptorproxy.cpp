#include "library/core/proxy/securitydescriptorproxy.h"

#include "schema/securitydescriptor3.pb.h"

SecurityDescriptorProxy::~SecurityDescriptorProxy() = default;

// The generated getters already answer 0 or the empty text for a field that its oneof does not hold.
bool operator==(const brv::data::SecurityDescriptor& left, const brv::data::SecurityDescriptor& right)
{
    return left.active() == right.active() && left.active_region() == right.active_region()
        && left.active_from() == right.active_from() && left.active_to() == right.active_to()
        && left.audits() == right.audits() && left.password() == right.password()
        && left.permissions() == right.permissions() && left.session_duration() == right.session_duration()
        && left.expiration_date() == right.expiration_date() && left.expiration_action() == right.expiration_action();
}

bool operator!=(const brv::data::SecurityDescriptor& left, const brv::data::SecurityDescriptor& right)
{
    return !(left == right);
}
