#pragma once

#include "sun_sign.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace karunel {

// A reading: the sun sign it is for, looked up once in the sign table. Only a sign of the
// table makes a reading; windows show it, save it, print it and export it as this value.
class Reading {
public:
    // The reading of the sign with this English name, or nothing when the table has no such
    // sign (names are compared exactly, letter case included).
    static std::optional<Reading> ofSign(const QString &englishName);
    // The reading for a birthday: the day, 1 to 31, and the month, 1 to 12.
    static Reading ofBirthday(int day, int month);

    const SunSignRecord &sign() const { return sunSignTable()[m_index]; }
    // The sign's English name, as a saved reading keeps it.
    QString signName() const;

    bool operator==(const Reading &) const = default;

private:
    explicit Reading(std::size_t index) : m_index(index) { }

    std::size_t m_index;
};

} // namespace karunel
