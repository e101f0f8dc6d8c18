#pragma once

#include <QList>

#include <iterator>

/// A field of an engine record that a screen-side copy mirrors, with the
/// signal that tells its change.
template <typename Owner, typename Record, typename T>
struct UIMirroredField {
    T Record::*member;
    void (Owner::*changed)();
};

/// Copies every field of source that differs into copy and adds its signal to changed.
template <typename Record, typename Fields, typename Signal>
void takeChangedFields(Record &copy, const Record &source, const Fields &fields, QList<Signal> &changed)
{
    for (const auto &field : fields) {
        if (!(copy.*field.member == source.*field.member)) {
            copy.*field.member = source.*field.member;
            changed << field.changed;
        }
    }
}

/// The change signal of member in fields, or null.
template <typename Fields, typename Member>
auto changeSignalOf(const Fields &fields, Member member) -> decltype(std::begin(fields)->changed)
{
    for (const auto &field : fields) {
        if (field.member == member)
            return field.changed;
    }
    return nullptr;
}
