/*
 * Reads a group record through a stored pointer, mapping an absent id to the null id and passing
 * the stored creation date to the shared timestamp helpers for its ISO and display forms.
 */
#include "library/core/proxy/groupreader.h"

#include "library/core/proxy/keyreader.h"
#include "schema/group3.pb.h"

GroupReader::GroupReader(const brv::data::Group& group)
    : m_group(&group)
{ }

GroupReader::~GroupReader() = default;

DbId GroupReader::id() const
{
    // An absent id becomes DbId::m_NullId rather than the generated default.
    return DbId(RecordId(m_group->has_group_id(), m_group->group_id()));
}

std::string GroupReader::name() const
{
    return m_group->group_name();
}

std::string GroupReader::description() const
{
    return m_group->group_description();
}

unsigned GroupReader::properties() const
{
    return m_group->group_properties();
}

bool GroupReader::property(Property property) const
{
    return getBit(property, properties());
}

std::string GroupReader::creationDate() const
{
    return GetTimestampIso(m_group->group_creation_date());
}

std::string GroupReader::creationDateDisplay() const
{
    return GetTimestampDisplay(m_group->group_creation_date());
}
