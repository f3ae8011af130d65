/*
 * Runs the closures stored in a component's table entries: one pass reads a layout, one copies
 * values to a clone, one redirects the clone's references. An entry without the closure for a pass
 * is skipped in it.
 */
#include "engine/PropertyTable.h"

#include <fmt/format.h>

#include "engine/ComponentRegistry.h"

namespace eng {

// CloneOnly entries have an empty name and are passed over, so an empty name cannot find one.
const PropertyTable::Entry* PropertyTable::Find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.kind != Kind::CloneOnly && e.name == name) return &e;
    return nullptr;
}

void PropertyTable::ReadLayout(Component& component, const Properties& props) const {
    for (const Entry& e : entries_)
        if (e.read) e.read(component, props, e.name);
    // Must follow the loop above, because the entries' reads are what mark keys as known.
    for (const std::string& key : props.UnreadKeys())
        props.Fail(key, fmt::format("unknown property \"{}\" (not in the component's table)", key));
}

void PropertyTable::CopyValues(Component& to, const Component& from) const {
    for (const Entry& e : entries_)
        if (e.copy) e.copy(to, from);
}

// Run after CopyValues, which would otherwise overwrite the remapped references with the
// original's.
void PropertyTable::RemapReferences(Component& copy, const CloneMap& map) const {
    for (const Entry& e : entries_)
        if (e.remap) e.remap(copy, map);
}

std::vector<std::string> PropertyTable::Mismatches(const Component& probe) const {
    std::vector<std::string> wrong;
    for (const Entry& e : entries_)
        if (!e.belongs(probe))
            wrong.push_back(fmt::format("\"{}\" is a member of {}, not a base of {}", e.name,
                                        DemangledName(*e.owner), DemangledName(typeid(probe))));
    for (size_t i = 0; i < entries_.size(); ++i)
        for (size_t j = i + 1; j < entries_.size(); ++j)
            if (!entries_[i].name.empty() && entries_[i].name == entries_[j].name)
                wrong.push_back(fmt::format("\"{}\" is declared twice", entries_[i].name));
    return wrong;
}

}  // namespace eng
