/*
 * Switches the process-wide C locale and restores it from a copied name, because a later setlocale
 * may overwrite the returned string.
 */
#include "support/c_locale.h"

#include <clocale>

ScopedCLocale::ScopedCLocale(std::initializer_list<const char*> names)
    : m_before(std::setlocale(LC_ALL, nullptr))
{
    for (const char* name : names) {
        if (const char* set = std::setlocale(LC_ALL, name)) {
            m_name = set;
            return;
        }
    }
}

ScopedCLocale::~ScopedCLocale()
{
    std::setlocale(LC_ALL, m_before.c_str());
}
