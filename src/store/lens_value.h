#pragma once

#include <QtGlobal>

#include <bit>

// A lens value as a slot holds it, in four bytes, and always exactly the
// double it was given. Nearly every value is a quarter step or a whole axis,
// which a float holds exactly: those are kept as that float. Any other value
// (a reading of 1.12, a mistyped field) is kept once in one store of values
// for the program and the slot holds its number there, as a float NaN, which
// no float kept directly is.
class LensValue {
public:
    LensValue() = default;
    LensValue(double value)
        : m_bits(encode(value))
    {
    }

    operator double() const
    {
        if ((m_bits & kExponent) != kExponent || (m_bits & kMantissa) == 0) [[likely]]
            return double(std::bit_cast<float>(m_bits));
        return stored(m_bits & kMantissa);
    }

    // How many distinct values the store holds.
    static qsizetype storedCount();

private:
    static constexpr quint32 kExponent = 0x7F800000u;
    static constexpr quint32 kMantissa = 0x007FFFFFu;

    static quint32 encode(double value)
    {
        const float narrow = float(value);
        // No NaN passes, so a kept float is never taken for a number.
        if (double(narrow) == value) [[likely]]
            return std::bit_cast<quint32>(narrow);
        return kExponent | store(value);
    }
    // The number of `value` in the store, from 1.
    static quint32 store(double value);
    static double stored(quint32 number);

    quint32 m_bits = 0;
};
